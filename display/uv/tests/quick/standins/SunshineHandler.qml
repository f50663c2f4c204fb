import QtQuick 2.15

// The programme and solar angle the UV panels show and write.
QtObject {
    property int intensity: 1
    property real uvAdjustment: 0.5
}
