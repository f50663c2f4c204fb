import QtQuick 2.15

// A column of up to five side buttons with dividers on a rounded bar; the
// highlight lies behind the selected button. Square corners on the screen
// edge come from square-cornered companions of the background and highlight.
Item {
    id: form

    property bool isLeft: false
    property bool isRight: false
    property bool switchContrast: true
    property bool isBw: switchContrast && tanningHandler.tanning

    property int highlightSlot: 1
    property bool highlightShown: false
    readonly property var slotTops: [0, div1.y + div1.height, div2.y + div2.height, div3.y + div3.height,
                                     div4.y + div4.height]
    readonly property var slotBottoms: [div1.y, div2.y, div3.y, div4.y, height]
    readonly property color barColor: isBw ? colorHandler.sidebarHC : colorHandler.sidebar
    readonly property color highlightColor: isBw ? colorHandler.baseActiveHC : colorHandler.baseActive
    readonly property color dividerColor: isBw ? colorHandler.sidebarDivHC : colorHandler.sidebarDiv

    property alias button1: button1
    property alias button2: button2
    property alias button3: button3
    property alias button4: button4
    property alias button5: button5
    property alias div1: div1
    property alias div2: div2
    property alias div3: div3
    property alias div4: div4
    property alias activeRect: activeRect
    property alias activeRectLeftCorners: activeRectLeftCorners
    property alias activeRectRightCorners: activeRectRightCorners
    property alias rectangleBackground: rectangleBackground
    property alias rectangleLeftCorners: rectangleLeftCorners
    property alias rectangleRightCorners: rectangleRightCorners

    implicitWidth: 200
    implicitHeight: 800

    states: [
        State { name: "selected1"; PropertyChanges { target: form; highlightSlot: 1; highlightShown: true } },
        State { name: "selected2"; PropertyChanges { target: form; highlightSlot: 2; highlightShown: true } },
        State { name: "selected3"; PropertyChanges { target: form; highlightSlot: 3; highlightShown: true } },
        State { name: "selected4"; PropertyChanges { target: form; highlightSlot: 4; highlightShown: true } },
        State { name: "selected5"; PropertyChanges { target: form; highlightSlot: 5; highlightShown: true } },
        State { name: "inactive1"; PropertyChanges { target: form; highlightSlot: 1 } },
        State { name: "inactive2"; PropertyChanges { target: form; highlightSlot: 2 } },
        State { name: "inactive3"; PropertyChanges { target: form; highlightSlot: 3 } },
        State { name: "inactive4"; PropertyChanges { target: form; highlightSlot: 4 } },
        State { name: "inactive5"; PropertyChanges { target: form; highlightSlot: 5 } }
    ]

    Rectangle {
        id: rectangleBackground
        anchors.fill: parent
        radius: 20
        color: form.barColor
    }

    Rectangle {
        id: rectangleLeftCorners
        visible: form.isLeft
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width - 20
        color: form.barColor
    }

    Rectangle {
        id: rectangleRightCorners
        visible: form.isRight
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width - 20
        color: form.barColor
    }

    Rectangle {
        id: activeRect
        objectName: "activeRect"
        visible: form.highlightShown
        width: form.width
        y: form.slotTops[form.highlightSlot - 1]
        height: form.slotBottoms[form.highlightSlot - 1] - form.slotTops[form.highlightSlot - 1]
        radius: 20
        color: form.highlightColor

        Behavior on y {
            NumberAnimation { duration: 100 }
        }
        Behavior on height {
            NumberAnimation { duration: 100 }
        }
    }

    Rectangle {
        id: activeRectLeftCorners
        visible: form.highlightShown && form.isLeft
        anchors.left: activeRect.left
        anchors.top: activeRect.top
        anchors.bottom: activeRect.bottom
        width: activeRect.width - 20
        color: form.highlightColor
    }

    Rectangle {
        id: activeRectRightCorners
        visible: form.highlightShown && form.isRight
        anchors.right: activeRect.right
        anchors.top: activeRect.top
        anchors.bottom: activeRect.bottom
        width: activeRect.width - 20
        color: form.highlightColor
    }

    SideButton {
        id: button1
        objectName: "button1"
        anchors.top: parent.top
        width: form.width
        highContrast: form.isBw
        isActive: form.highlightShown && form.highlightSlot === 1
    }

    Rectangle {
        id: div1
        anchors.top: button1.bottom
        x: 25
        width: form.width - 50
        height: 3
        visible: button2.isVisible
        color: form.dividerColor
    }

    SideButton {
        id: button2
        objectName: "button2"
        anchors.top: div1.bottom
        width: form.width
        highContrast: form.isBw
        isActive: form.highlightShown && form.highlightSlot === 2
    }

    Rectangle {
        id: div2
        anchors.top: button2.bottom
        x: 25
        width: form.width - 50
        height: 3
        visible: button3.isVisible
        color: form.dividerColor
    }

    SideButton {
        id: button3
        objectName: "button3"
        anchors.top: div2.bottom
        width: form.width
        highContrast: form.isBw
        isActive: form.highlightShown && form.highlightSlot === 3
    }

    Rectangle {
        id: div3
        anchors.top: button3.bottom
        x: 25
        width: form.width - 50
        height: 3
        visible: button4.isVisible
        color: form.dividerColor
    }

    SideButton {
        id: button4
        objectName: "button4"
        anchors.top: div3.bottom
        width: form.width
        highContrast: form.isBw
        isActive: form.highlightShown && form.highlightSlot === 4
    }

    Rectangle {
        id: div4
        anchors.top: button4.bottom
        x: 25
        width: form.width - 50
        height: 3
        visible: button5.isVisible
        color: form.dividerColor
    }

    SideButton {
        id: button5
        objectName: "button5"
        anchors.top: div4.bottom
        width: form.width
        highContrast: form.isBw
        isActive: form.highlightShown && form.highlightSlot === 5
    }
}
