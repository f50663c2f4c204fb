import QtQuick 2.15

// One web-radio station: its name with the picker button, its address with
// the delete button. Name and address come from outside and are shown as
// typed; the labels "Name" and "URL" stay as they are in every language.
Column {
    id: form

    property string webradioName
    property string webradioUrl
    property bool upperDivVisible: true
    property alias nameField: nameField
    property alias urlField: urlField
    property alias preselectionButton: preselectionButton
    property alias deleteArea: deleteArea
    // The fields give way on a narrow page, so the labels show whole.
    readonly property int fieldWidth: Math.min(300, width - 260)

    width: parent ? parent.width : 720

    ServiceDivider {
        objectName: "upperDivider"
        visible: form.upperDivVisible
        width: form.width
    }

    ServiceRow {
        label: "Name"
        width: form.width

        ServiceField {
            id: nameField
            objectName: "nameField"
            width: form.fieldWidth
            text: form.webradioName
        }
        ServiceButton {
            id: preselectionButton
            objectName: "preselectionButton"
            text: qsTr("Vorauswahl")
        }
    }

    ServiceRow {
        label: "URL"
        width: form.width

        ServiceField {
            id: urlField
            objectName: "urlField"
            width: form.fieldWidth
            text: form.webradioUrl
        }
        Image {
            objectName: "deleteButton"
            width: 40
            height: 40
            sourceSize.width: 40
            sourceSize.height: 40
            source: "qrc:/icons/servicemenu/korb.svg"

            MouseArea {
                id: deleteArea
                anchors.fill: parent
            }
        }
    }
}
