import QtQuick 2.15

// The rows of a weekly schedule, one below the other, and the "+" area that
// adds a row.
Column {
    id: form

    property bool available: true
    property alias rowColumn: rowColumn
    property alias addArea: addArea
    property alias addImage: addImage

    width: parent ? parent.width : 720

    Column {
        id: rowColumn
        objectName: "scheduleRows"
        width: form.width
    }

    Item {
        objectName: "scheduleAdd"
        width: form.width
        height: 60
        visible: addArea.enabled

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
