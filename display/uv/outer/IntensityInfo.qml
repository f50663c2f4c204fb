import QtQuick 2.15

// Fades in and out over half a second; each value glides to its new share.
IntensityInfoForm {
    id: info

    state: "invisible"
    states: [
        State { name: "visible" },
        State { name: "invisible" }
    ]
    transitions: [
        Transition {
            to: "visible"
            SequentialAnimation {
                PropertyAction { target: info; property: "visible"; value: true }
                NumberAnimation { target: info; property: "opacity"; to: 1; duration: 500 }
            }
        },
        Transition {
            to: "invisible"
            SequentialAnimation {
                NumberAnimation { target: info; property: "opacity"; to: 0; duration: 500 }
                PropertyAction { target: info; property: "visible"; value: false }
            }
        }
    ]

    visible: false
    opacity: 0

    Behavior on value1 { NumberAnimation { duration: 500 } }
    Behavior on value2 { NumberAnimation { duration: 500 } }
    Behavior on value3 { NumberAnimation { duration: 500 } }
}
