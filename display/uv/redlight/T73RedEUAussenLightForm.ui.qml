import QtQuick 2.15

// The outer display's wheel of the four red-light programmes of the EU
// cabin, in larger segments.
RedWheel {
    segmentPart: Component { T73RedCheeseWheelBigPart {} }
    segmentWidth: 430
    segmentHeight: 204
    // From the wheel's centre to a segment's centre.
    segmentDistance: 219
    segments: [
        {code: 1, turn: 0, icon: "qrc:/icons/t73redaussen/anti-aging_white.svg", text: qsTr("Anti-Aging"), range: null},
        {code: 5, turn: 90, icon: "qrc:/icons/t73redaussen/slimming_white.svg", text: qsTr("Slimming"), range: {low: 0.77, high: 2.32, lowIncluded: true}},
        {code: 3, turn: 180, icon: "qrc:/icons/t73redaussen/pain_relief_white.svg", text: qsTr("Pain Relief"), range: {low: 2.32, high: 3.95, lowIncluded: true}},
        {code: 6, turn: -90, icon: "qrc:/icons/t73redaussen/recovery_white.svg", text: qsTr("Recovery"), range: {low: 3.95, high: 5.52, lowIncluded: true}}
    ]
}
