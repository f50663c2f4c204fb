import QtQuick 2.15
import QtQuick.Controls 2.15

// The language panel of the service menu: one choice for every language,
// and behind "Weitere Optionen..." the display, voice and video language
// one by one.
Item {
    id: form

    property bool moreOptions: false
    readonly property string moreOptionsText: qsTr("Weitere Optionen...")
    readonly property string fewerOptionsText: qsTr("Weniger Optionen")
    readonly property bool allEqual: languageHandler.language === audioHandler.voiceLang
                                     && languageHandler.language === videoMenuHandler.videoLang
    readonly property int allLanguageIndex: allEqual ? languageHandler.language : -1

    property alias allLanguageComboBox: allLanguageComboBox
    property alias languageComboBox: languageComboBox
    property alias voiceLangComboBox: voiceLangComboBox
    property alias videoLangComboBox: videoLangComboBox
    property alias optionsButton: optionsButton
    property alias optionsArea: optionsArea
    property alias scrollArea: scrollArea

    implicitWidth: 820
    implicitHeight: 600

    Text {
        id: caption
        objectName: "caption"
        x: 20
        y: 10
        height: 50
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Spracheinstellung")
        color: "#444748"
        font.family: "Futura Bk BT"
        font.pointSize: 24
    }

    Flickable {
        id: scrollArea
        anchors.top: caption.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: boxes.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            objectName: "scrollBar"
            policy: scrollArea.contentHeight > scrollArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: boxes
            x: 20
            width: scrollArea.width - 40
            spacing: 20

            Rectangle {
                width: boxes.width
                height: 150
                radius: 10
                border.color: "#fec900"
                border.width: 2

                Text {
                    objectName: "languageLabel"
                    x: 20
                    y: 10
                    height: 50
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Sprache")
                    font.family: "Futura Bk BT"
                    font.pointSize: 18
                }

                LumeComboBox {
                    id: allLanguageComboBox
                    objectName: "allLanguageComboBox"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    y: 15
                    width: 260
                    model: languageHandler.langIds
                    shownIndex: form.allLanguageIndex
                }

                Rectangle {
                    x: 20
                    y: 70
                    width: parent.width - 40
                    height: 1
                    color: "#aaaaaa"
                }

                Rectangle {
                    id: optionsButton
                    objectName: "optionsButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    y: 85
                    width: 260
                    height: 50
                    radius: 5
                    border.color: "#fec900"
                    border.width: 2

                    Text {
                        objectName: "optionsText"
                        anchors.centerIn: parent
                        text: form.moreOptions ? form.fewerOptionsText : form.moreOptionsText
                        font.family: "Futura Bk BT"
                        font.pointSize: 18
                    }

                    MouseArea {
                        id: optionsArea
                        anchors.fill: parent
                    }
                }
            }

            Rectangle {
                objectName: "moreOptionsBox"
                width: boxes.width
                height: 230
                radius: 10
                border.color: "#fec900"
                border.width: 2
                visible: form.moreOptions

                Column {
                    x: 20
                    y: 10
                    width: parent.width - 40

                    Item {
                        width: parent.width
                        height: 70

                        Text {
                            objectName: "labelsLabel"
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("Beschriftungen")
                            font.family: "Futura Bk BT"
                            font.pointSize: 18
                        }

                        LumeComboBox {
                            id: languageComboBox
                            objectName: "languageComboBox"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 260
                            model: languageHandler.langIds
                            shownIndex: languageHandler.language
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#aaaaaa"
                    }

                    Item {
                        width: parent.width
                        height: 70

                        Text {
                            objectName: "voiceLabel"
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("Voice")
                            font.family: "Futura Bk BT"
                            font.pointSize: 18
                        }

                        LumeComboBox {
                            id: voiceLangComboBox
                            objectName: "voiceLangComboBox"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 260
                            model: audioHandler.voiceLanguages
                            shownIndex: audioHandler.voiceLang
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#aaaaaa"
                    }

                    Item {
                        width: parent.width
                        height: 70

                        Text {
                            objectName: "videoLabel"
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("Video")
                            font.family: "Futura Bk BT"
                            font.pointSize: 18
                        }

                        LumeComboBox {
                            id: videoLangComboBox
                            objectName: "videoLangComboBox"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 260
                            model: languageHandler.langIds
                            shownIndex: videoMenuHandler.videoLang
                        }
                    }
                }
            }
        }
    }
}
