import QtQuick 2.15

// Stands in the outer logo's place: a press asks for the service choice.
Item {
    signal serviceMenuRequested()

    property alias logoMouseArea: logoMouseArea

    MouseArea {
        id: logoMouseArea
        anchors.fill: parent
        onPressed: parent.serviceMenuRequested()
    }
}
