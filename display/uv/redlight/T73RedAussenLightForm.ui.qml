import QtQuick 2.15

// The outer display's wheel of six red-light programmes.
RedWheel {
    segmentPart: Component { T73RedCheeseWheelPart {} }
    segmentWidth: 296
    segmentHeight: 183
    // From the wheel's centre to a segment's centre.
    segmentDistance: 229
    segments: [
        {code: 1, turn: 0, icon: "qrc:/icons/t73redaussen/anti-aging_white.svg", text: qsTr("Anti-Aging"), range: null},
        {code: 2, turn: 60, icon: "qrc:/icons/t73redaussen/beauty_white.svg", text: qsTr("Beauty"), range: {low: 0.5, high: 1.5}},
        {code: 3, turn: 120, icon: "qrc:/icons/t73redaussen/pain_relief_white.svg", text: qsTr("Pain Relief"), range: {low: 1.5, high: 2.6}},
        {code: 4, turn: 180, icon: "qrc:/icons/t73redaussen/energizing_white.svg", text: qsTr("Energizing"), range: {low: 2.6, high: 3.65}},
        {code: 5, turn: -120, icon: "qrc:/icons/t73redaussen/slimming_white.svg", text: qsTr("Slimming"), range: {low: 3.68, high: 4.7}},
        {code: 6, turn: -60, icon: "qrc:/icons/t73redaussen/recovery_white.svg", text: qsTr("Recovery"), range: {low: 4.79, high: 5.78}}
    ]
}
