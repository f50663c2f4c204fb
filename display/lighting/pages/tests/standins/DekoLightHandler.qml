import QtQuick 2.15

// The members of the decorative-light handler; a write stands for centrald
// taking it.
QtObject {
    property color color
    property bool random: false
    property bool glimora: false
    property bool dynlight: false
    property string schedule: ""
    property int dekoAvailable: 1
    property bool decolightStatus: false
    property int dynShow: 0
    property int whiteBrightness: 0
}
