import QtQuick 2.15
import "qrc:/"

// The pad, both keyboards and the schedule rows on the service menu's
// white, one group at a time.
Rectangle {
    id: gallery

    property string group: "numpad"
    property int keytable: 1
    property int mode: 0
    readonly property var loaded: loader.item

    width: 1280
    height: 1000
    color: "#f0f0f0"

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: ({numpad: numpad, keyboard: keyboard, stelo: stelo, schedule: schedule})[gallery.group]
    }

    Component {
        id: numpad

        Item {
            Numpad {
                x: 100; y: 100
                enteredCode: "1234"
            }
            Numpad {
                x: 500; y: 100
            }
        }
    }

    Component {
        id: keyboard

        Item {
            ScreenKeyboard {
                Component.onCompleted: {
                    show(function () {}, "Radio Eins", gallery.mode, true);
                    if (gallery.keytable === 3)
                        caps = true;
                    switchToKeytable(gallery.keytable);
                }
            }
        }
    }

    Component {
        id: stelo

        Item {
            SteloScreenKeyboard {
                Component.onCompleted: {
                    show(function () {}, "Radio Eins", gallery.mode);
                    switchToKeytable(gallery.keytable);
                }
            }
        }
    }

    Component {
        id: schedule

        Column {
            x: 40; y: 40
            spacing: 10
            TimeSchedule { upperDivVisible: false; Component.onCompleted: preset("6:30#22:0#31") }
            TimeSchedule { changingOnMinutes: true; Component.onCompleted: preset("8:5#20:0#96") }
            TimeSchedule { changingOffHours: true; Component.onCompleted: preset("0:0#23:59#127") }
            TimeSchedule {}
        }
    }
}
