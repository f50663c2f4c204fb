import QtQuick 2.15

// A page of the root's stack: "active" slides it in from the right,
// "inactive" slides it out to the left and hides it.
Item {
    id: page

    // The initial state is taken at once; only later switches slide.
    property bool sliding: false

    anchors.fill: parent
    Component.onCompleted: Qt.callLater(function () { page.sliding = true; })

    states: [
        State {
            name: "active"
            PropertyChanges { target: page; anchors.leftMargin: 0; anchors.rightMargin: 0; visible: true }
        },
        State {
            name: "inactive"
            PropertyChanges {
                target: page
                anchors.leftMargin: -page.parent.width
                anchors.rightMargin: page.parent.width
                visible: false
            }
        }
    ]

    transitions: [
        Transition {
            to: "active"
            enabled: page.sliding
            SequentialAnimation {
                PropertyAction { target: page; property: "anchors.leftMargin"; value: page.parent.width }
                PropertyAction { target: page; property: "anchors.rightMargin"; value: -page.parent.width }
                PropertyAction { target: page; property: "visible"; value: true }
                NumberAnimation {
                    target: page
                    properties: "anchors.leftMargin,anchors.rightMargin"
                    duration: 500
                    easing.type: Easing.InOutQuad
                }
            }
        },
        Transition {
            to: "inactive"
            enabled: page.sliding
            SequentialAnimation {
                NumberAnimation {
                    target: page
                    properties: "anchors.leftMargin,anchors.rightMargin"
                    duration: 500
                    easing.type: Easing.InOutQuad
                }
                PropertyAction { target: page; property: "visible" }
            }
        }
    ]
}
