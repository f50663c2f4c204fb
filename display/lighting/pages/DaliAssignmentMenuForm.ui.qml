import QtQuick 2.15
import QtQuick.Controls 2.15
import "LampMap.js" as LampMap

// "DALI Adresszuweisung": the strip of the tube's LED panels coloured by
// their state, the unassigned ballasts, the button that lights the next one
// and, while centrald asks, its question. The top right stays free for the
// frame's exit and save.
Item {
    id: form

    property int tubeNumber: 0
    // Address to colour ("#00ff00" assigned, "#fec900" under test).
    property var addressColours: ({})
    // centrald's question while one is pending: the type stays "daliinit"
    // after the answer, the error flag does not.
    property bool asking: tanningHandler.error && tanningHandler.errorType === "daliinit"

    property alias panelRepeater: panelRepeater
    property alias unassignedModel: unassignedModel
    property alias unassignedList: unassignedList
    property alias nextButton: nextButton
    property alias questionArea: questionArea
    property alias yesButton: yesButton
    property alias noButton: noButton

    signal panelTapped(int address)

    Text {
        objectName: "assignmentCaption"
        x: 30
        y: 20
        height: 50
        verticalAlignment: Text.AlignVCenter
        text: qsTr("DALI Adresszuweisung")
        color: "#fec900"
        font.family: "Futura Bk BT"
        font.pixelSize: 30
    }

    Column {
        x: 30
        y: 80
        width: form.width - 60
        spacing: 16

        Text {
            objectName: "tubeLabel"
            text: qsTr("Tube") + " " + form.tubeNumber
            color: "#ffffff"
            font.family: "Futura Bk BT"
            font.pixelSize: 24
        }

        Rectangle {
            width: parent.width
            height: 200
            radius: 10
            color: "#ffffff"

            Flickable {
                id: strip
                objectName: "lampStrip"
                x: 10
                y: 10
                width: parent.width - 20
                height: 180
                clip: true
                contentWidth: 1630
                contentHeight: 158
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds

                ScrollBar.horizontal: ScrollBar {
                    objectName: "stripScrollBar"
                    policy: ScrollBar.AlwaysOn
                }

                Row {
                    spacing: 0
                    Repeater {
                        id: panelRepeater
                        model: LampMap.panels

                        Item {
                            id: panelItem
                            objectName: "lampPanel" + (index + 1)
                            width: 1630 / 19
                            height: 158

                            property var panel: modelData
                            property alias popup: popup

                            LumeImage {
                                objectName: "panelImage"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 4
                                width: 45
                                height: 120
                                source: modelData.uvb ? "qrc:/icons/servicemenu/ledpanel_2.svg"
                                                      : "qrc:/icons/servicemenu/ledpanel_1.svg"
                                color: LampMap.panelColour(modelData, form.addressColours)
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 128
                                text: modelData.label
                                color: "#444748"
                                font.family: "Futura Bk BT"
                                font.pixelSize: 20
                            }
                            MouseArea {
                                objectName: "panelArea"
                                anchors.fill: parent
                                onClicked: {
                                    if (modelData.addresses.length === 1)
                                        form.panelTapped(modelData.addresses[0]);
                                    else
                                        popup.open();
                                }
                            }

                            Popup {
                                id: popup
                                objectName: "panelPopup"
                                y: 20
                                x: (panelItem.width - width) / 2
                                padding: 6
                                background: Rectangle {
                                    color: "#ffffff"
                                    border.color: "#fec900"
                                    border.width: 2
                                    radius: 5
                                }
                                contentItem: Column {
                                    spacing: 6
                                    Repeater {
                                        model: modelData.addresses.length === 2 ? modelData.addresses : []
                                        Rectangle {
                                            objectName: "popupButton" + modelData
                                            width: 60
                                            height: 44
                                            radius: 5
                                            border.color: "#444748"
                                            border.width: 1
                                            color: LampMap.buttonColour(modelData, form.addressColours)
                                            Text {
                                                anchors.centerIn: parent
                                                text: modelData
                                                font.family: "Futura Bk BT"
                                                font.pixelSize: 22
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: {
                                                    popup.close();
                                                    form.panelTapped(modelData);
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            height: 60
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Nicht zugewiesene Adressen: ")
                color: "#ffffff"
                font.family: "Futura Bk BT"
                font.pixelSize: 22
            }
            ListView {
                id: unassignedList
                objectName: "unassignedList"
                anchors.verticalCenter: parent.verticalCenter
                width: 800
                height: 50
                orientation: ListView.Horizontal
                spacing: 10
                interactive: contentWidth > width
                model: ListModel {
                    id: unassignedModel
                }
                delegate: DaliAddressDelegate {
                    addressText: address
                    flagged: red
                    selectedFill: selected
                }
            }
        }

        ServiceButton {
            id: nextButton
            objectName: "nextButton"
            text: qsTr("Nächste Adresse zuweisen")
            visible: !form.asking
        }

        Rectangle {
            id: questionArea
            objectName: "questionArea"
            width: parent.width
            height: questionColumn.height + 20
            radius: 10
            color: "#ffffff"
            visible: form.asking

            Column {
                id: questionColumn
                x: 20
                y: 10
                width: parent.width - 40
                spacing: 10

                Text {
                    objectName: "questionCaption"
                    text: tanningHandler.errorCaption
                    textFormat: Text.PlainText
                    color: "#fec900"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 22
                }
                Text {
                    objectName: "questionText"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: tanningHandler.errorMessage
                    textFormat: Text.PlainText
                    color: "#444748"
                    font.family: "Futura Bk BT"
                    font.pixelSize: 18
                }
                Row {
                    spacing: 20
                    ServiceButton {
                        id: yesButton
                        objectName: "yesButton"
                        text: qsTr("Ja")
                    }
                    ServiceButton {
                        id: noButton
                        objectName: "noButton"
                        text: qsTr("Nein")
                    }
                }
            }
        }
    }
}
