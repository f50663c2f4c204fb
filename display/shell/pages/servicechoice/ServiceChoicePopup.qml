import QtQuick 2.15

// The outer displays' choice between the service menu and the inner
// display's demonstration: it fades in over the page, and any touch closes
// it, an option's touch also reporting that option. The layout is the
// configuration's form, given as `form`.
Item {
    id: popup

    signal serviceMenuSelected()
    signal demoModeSelected()

    property Item form
    readonly property Item serviceMouseArea: form.serviceMouseArea
    readonly property Item demoMouseArea: form.demoMouseArea
    readonly property Item mouseCaptureArea: form.mouseCaptureArea

    anchors.fill: parent

    Connections {
        target: popup.mouseCaptureArea
        function onClicked() { popup.state = "inactive"; }
    }

    Connections {
        target: popup.serviceMouseArea
        function onClicked() {
            popup.state = "inactive";
            popup.serviceMenuSelected();
        }
    }

    Connections {
        target: popup.demoMouseArea
        function onClicked() {
            popup.state = "inactive";
            popup.demoModeSelected();
        }
    }

    states: [
        State {
            name: "active"
            PropertyChanges { target: popup; opacity: 1; visible: true }
        },
        State {
            name: "inactive"
            PropertyChanges { target: popup; opacity: 0; visible: false }
        }
    ]

    transitions: [
        Transition {
            to: "active"
            SequentialAnimation {
                PropertyAction { target: popup; property: "visible"; value: true }
                NumberAnimation { target: popup; property: "opacity"; duration: 200; easing.type: Easing.InOutQuad }
            }
        },
        Transition {
            to: "inactive"
            SequentialAnimation {
                NumberAnimation { target: popup; property: "opacity"; duration: 200; easing.type: Easing.InOutQuad }
                PropertyAction { target: popup; property: "visible" }
            }
        }
    ]
}
