import QtQuick 2.15

// Two adjoining segments, rounded on their outer sides, meeting at the
// centre with a 1-pixel gap on each side.
Item {
    id: form

    property string text1
    property string text2
    property bool selected1: false
    property bool selected2: false
    property bool disabled: false
    property bool switchContrast: true
    property bool highContrast: switchContrast && tanningHandler.tanning

    property alias leftArea: segment1.touchArea
    property alias rightArea: segment2.touchArea

    implicitWidth: 172
    implicitHeight: 82
    opacity: disabled ? 0.5 : 1
    state: selected1 ? "selected1" : (selected2 ? "selected2" : "unselected")

    states: [
        State { name: "selected1" },
        State { name: "selected2" },
        State { name: "unselected" }
    ]

    ButtonSegment {
        id: segment1
        objectName: "segment1"
        anchors.left: parent.left
        width: form.width / 2 - 1
        height: form.height
        roundLeft: true
        selected: form.state === "selected1"
        highContrast: form.highContrast
        text: form.text1
    }

    ButtonSegment {
        id: segment2
        objectName: "segment2"
        anchors.right: parent.right
        width: form.width / 2 - 1
        height: form.height
        roundLeft: false
        selected: form.state === "selected2"
        highContrast: form.highContrast
        text: form.text2
    }
}
