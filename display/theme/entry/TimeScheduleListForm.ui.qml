import QtQuick 2.15

// The rows of a weekly schedule, one below the other, and the "+" area that
// adds a row. Each row takes 125 pixels and the gap below it 10, so rows
// stand 135 apart and the block grows by 135 a row.
Column {
    id: form

    property bool available: true
    // Hides the "+" area while the list is full instead of keeping it inert.
    property bool addHiddenWhenFull: false
    property bool full: false
    property alias rowColumn: rowColumn
    property alias addArea: addArea
    property alias addImage: addImage

    width: parent ? parent.width : 720

    Column {
        id: rowColumn
        objectName: "scheduleRows"
        width: form.width
        spacing: 10
        bottomPadding: visibleChildren.length > 0 ? spacing : 0
    }

    Item {
        objectName: "scheduleAdd"
        width: form.width
        height: 60
        visible: form.available && !(form.addHiddenWhenFull && form.full)

        Image {
            id: addImage
            anchors.centerIn: parent
            width: 60
            height: 40
            source: "qrc:/icons/servicemenu/plus_config.svg"
            fillMode: Image.PreserveAspectFit
        }

        MouseArea {
            id: addArea
            objectName: "scheduleAddArea"
            anchors.fill: parent
        }
    }
}
