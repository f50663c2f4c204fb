import QtQuick 2.15

// The cabin's audio set-up: selectable sources, the studio interface with
// its web-radio stations, voice guidance, standby music, the playlists,
// volumes, equalizer and gain adjustments. Every control shows what
// centrald reports.
ServicePanel {
    id: form

    readonly property bool webradioFitted: (audioHandler.available & audioHandler.AVAILABLE_STUDIO) !== 0
    readonly property bool webradioAvailable: webradioFitted && audioHandler.webradioSelectable
    readonly property bool webradioMode: audioHandler.bcdPulseSelect === audioHandler.STUDIOMODE_WEBRADIO
    readonly property bool bluetoothFitted: (wlanMenuEventHandler.available & wlanMenuEventHandler.BLUETOOTH_FLAG) !== 0
    readonly property int channelIndex: [2, 4, 8].indexOf(audioHandler.channelCount)

    property alias bluetoothSwitch: bluetoothSwitch
    property alias mp3Switch: mp3Switch
    property alias studioSwitch: studioSwitch
    property alias webradioSwitch: webradioSwitch
    property alias studioModeCombo: studioModeCombo
    property alias stationColumn: stationColumn
    property alias channelCombo: channelCombo
    property alias addButton: addButton
    property alias voiceLanguageCombo: voiceLanguageCombo
    property alias voiceSwitch: voiceSwitch
    property alias standbySourceCombo: standbySourceCombo
    property alias standbySwitch: standbySwitch
    property alias playlistArea: playlistArea
    property alias tanningStepper: tanningStepper
    property alias standbyStepper: standbyStepper
    property alias standbyMaxStepper: standbyMaxStepper
    property alias maxStepper: maxStepper
    property alias videoStandbyStepper: videoStandbyStepper
    property alias videoFanStepper: videoFanStepper
    property alias bassStepper: bassStepper
    property alias midsStepper: midsStepper
    property alias highsStepper: highsStepper
    property alias voiceGainStepper: voiceGainStepper
    property alias studioGainStepper: studioGainStepper
    property alias webradioGainStepper: webradioGainStepper
    property alias mp3GainStepper: mp3GainStepper
    property alias bluetoothGainStepper: bluetoothGainStepper
    property alias studioTestButton: studioTestButton
    property alias autoAdjustSwitch: autoAdjustSwitch

    caption: qsTr("Audio")

    ServiceSection {
        caption: qsTr("Audioquelle")

        ServiceRow {
            label: qsTr("Bluetooth")
            ServiceSwitch {
                id: bluetoothSwitch
                objectName: "bluetoothSwitch"
                enabled: form.bluetoothFitted
                checked: form.bluetoothFitted && audioHandler.bluetoothSelectable
            }
        }
        ServiceDivider {}
        ServiceRow {
            label: qsTr("MP3")
            ServiceSwitch {
                id: mp3Switch
                objectName: "mp3Switch"
                checked: audioHandler.mp3Selectable
            }
        }
        ServiceDivider {}
        ServiceRow {
            label: qsTr("Studio")
            ServiceSwitch {
                id: studioSwitch
                objectName: "studioSwitch"
                checked: audioHandler.studioSelectable
            }
        }
    }

    ServiceSection {
        caption: qsTr("Studio")

        Item {
            objectName: "studioBox"
            width: parent.width
            // 60 for each row, 5 for each divider below one.
            height: !form.webradioFitted ? 125 : form.webradioMode ? 125 + stationColumn.height : 190

            Column {
                width: parent.width

                ServiceRow {
                    objectName: "webradioRow"
                    visible: form.webradioFitted
                    height: 60
                    label: qsTr("Webradio auswählbar")
                    ServiceSwitch {
                        id: webradioSwitch
                        objectName: "webradioSwitch"
                        checked: audioHandler.webradioSelectable
                    }
                }
                ServiceDivider {
                    visible: form.webradioFitted
                }
                Item {
                    visible: form.webradioFitted
                    width: parent.width
                    height: 4
                }
                ServiceRow {
                    objectName: "studioModeRow"
                    height: 60
                    dimmed: !audioHandler.studioSelectable
                    label: form.webradioAvailable ? qsTr("BCD/Pulse/Webradio") : qsTr("BCD/Pulse")
                    LumeComboBox {
                        id: studioModeCombo
                        objectName: "studioModeCombo"
                        enabled: audioHandler.studioSelectable
                        opacity: enabled ? 1 : 0.5
                        model: form.webradioAvailable ? [qsTr("Pulse"), qsTr("BCD"), qsTr("Webradio")]
                                                      : [qsTr("Pulse"), qsTr("BCD")]
                        shownIndex: audioHandler.bcdPulseSelect
                    }
                }
                Column {
                    id: stationColumn
                    objectName: "stationColumn"
                    width: parent.width
                }
                ServiceDivider {
                    visible: !form.webradioMode
                }
                Item {
                    visible: !form.webradioMode
                    width: parent.width
                    height: 4
                }
                ServiceRow {
                    objectName: "channelRow"
                    visible: !form.webradioMode
                    height: 60
                    dimmed: !audioHandler.studioSelectable
                    label: qsTr("Kanäle")
                    LumeComboBox {
                        id: channelCombo
                        objectName: "channelCombo"
                        enabled: audioHandler.studioSelectable
                        opacity: enabled ? 1 : 0.5
                        model: ["2", "4", "8"]
                        shownIndex: form.channelIndex
                    }
                }
            }
        }
    }

    Item {
        objectName: "addRow"
        visible: form.webradioMode
        width: parent.width
        height: 50

        ServiceButton {
            id: addButton
            objectName: "addButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 60
            text: "+"
        }
    }

    ServiceSection {
        ServiceRow {
            label: qsTr("lumeVoice")
            LumeComboBox {
                id: voiceLanguageCombo
                objectName: "voiceLanguageCombo"
                model: audioHandler.voiceLanguages
                shownIndex: audioHandler.voiceLang
            }
            ServiceSwitch {
                id: voiceSwitch
                objectName: "voiceSwitch"
                checked: audioHandler.voiceSelectable
            }
        }
    }

    ServiceSection {
        ServiceRow {
            label: qsTr("Standby-Musik")
            LumeComboBox {
                id: standbySourceCombo
                objectName: "standbySourceCombo"
                model: [qsTr("Studio"), qsTr("MP3 Music"), qsTr("MP3 Relax")]
            }
            ServiceSwitch {
                id: standbySwitch
                objectName: "standbySwitch"
                checked: audioHandler.standbyMusic
            }
        }
    }

    ServiceSection {
        Item {
            width: parent.width
            height: 50

            ServiceRow {
                anchors.fill: parent
                label: qsTr("MP3 Playlist Verwaltung")
                Image {
                    objectName: "playlistArrow"
                    width: 40
                    height: 40
                    sourceSize.width: 40
                    sourceSize.height: 40
                    source: "qrc:/icons/servicemenu/pfeil.svg"
                }
            }
            MouseArea {
                id: playlistArea
                objectName: "playlistArea"
                anchors.fill: parent
            }
        }
    }

    ServiceSection {
        caption: qsTr("Lautstärke")

        StepperRow {
            id: tanningStepper
            objectName: "tanningStepper"
            label: qsTr("Besonnung")
            value: audioHandler.tanningVol
        }
        StepperRow {
            id: standbyStepper
            objectName: "standbyStepper"
            label: qsTr("Lautstärke Standby")
            value: audioHandler.standbyVol
        }
        StepperRow {
            id: standbyMaxStepper
            objectName: "standbyMaxStepper"
            label: qsTr("Max. Lautstärke Standby")
            value: audioHandler.standbyVolMax
        }
        StepperRow {
            id: maxStepper
            objectName: "maxStepper"
            label: qsTr("Max. Lautstärke")
            value: audioHandler.maxVol
        }
        StepperRow {
            id: videoStandbyStepper
            objectName: "videoStandbyStepper"
            label: qsTr("Video Standby")
            value: audioHandler.videoStandbyVol
        }
        StepperRow {
            id: videoFanStepper
            objectName: "videoFanStepper"
            label: qsTr("Video Lüfternachlauf")
            value: audioHandler.videoFanVol
        }
    }

    ServiceSection {
        caption: qsTr("Equalizer")

        StepperRow {
            id: bassStepper
            objectName: "bassStepper"
            label: qsTr("Bass")
            unit: "[dB]"
            value: audioHandler.equalizerBass
        }
        StepperRow {
            id: midsStepper
            objectName: "midsStepper"
            label: qsTr("Mitten")
            unit: "[dB]"
            value: audioHandler.equalizerMids
        }
        StepperRow {
            id: highsStepper
            objectName: "highsStepper"
            label: qsTr("Höhen")
            unit: "[dB]"
            value: audioHandler.equalizerHighs
        }
    }

    ServiceSection {
        caption: qsTr("Lautstärkeanpassung")

        StepperRow {
            id: voiceGainStepper
            objectName: "voiceGainStepper"
            label: qsTr("lumeVoice")
            unit: "[dB]"
            value: audioHandler.voiceVolAdj
        }
        StepperRow {
            id: studioGainStepper
            objectName: "studioGainStepper"
            label: qsTr("Studio")
            unit: "[dB]"
            dimmed: !audioHandler.studioSelectable
            value: audioHandler.studioVolAdj
        }
        StepperRow {
            id: webradioGainStepper
            objectName: "webradioGainStepper"
            label: qsTr("Webradio")
            unit: "[dB]"
            dimmed: !(audioHandler.studioSelectable && form.webradioAvailable)
            value: audioHandler.webradioVolAdj
        }
        StepperRow {
            id: mp3GainStepper
            objectName: "mp3GainStepper"
            label: qsTr("MP3")
            unit: "[dB]"
            dimmed: !audioHandler.mp3Selectable
            value: audioHandler.mp3VolAdj
        }
        StepperRow {
            id: bluetoothGainStepper
            objectName: "bluetoothGainStepper"
            label: qsTr("Bluetooth")
            unit: "[dB]"
            dimmed: !audioHandler.bluetoothSelectable
            value: audioHandler.bluetoothVolAdj
        }
        ServiceRow {
            label: qsTr("Test Studiomusik")
            ServiceIconButton {
                id: studioTestButton
                objectName: "studioTestButton"
                source: "qrc:/icons/servicemenu/switch.svg"
            }
        }
        ServiceRow {
            label: qsTr("Automatische Anpassung")
            ServiceSwitch {
                id: autoAdjustSwitch
                objectName: "autoAdjustSwitch"
                checked: audioHandler.autoAdjVol
            }
        }
    }
}
