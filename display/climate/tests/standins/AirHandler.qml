import QtQuick 2.15
import ClimateStandIns 1.0

// The fans as the pages see them. Like centrald, a level outside 0 to 10
// is not kept (the pages here only step past 0 or 10); `writes` lists every
// level the fans were set to, by fan, the refused ones included.
FanFlags {
    property int allLevel: 0
    property int faceLevel: 0
    property int bodyLevel: 0
    property int feetLevel: 0
    property int available: 7
    property int fanFlags: 0
    property var writes: []

    function kept(name, value) {
        writes.push(name + "=" + value);
        return Math.max(0, Math.min(10, value));
    }

    onAllLevelChanged: writes.push("all=" + allLevel)
    onFaceLevelChanged: faceLevel = kept("face", faceLevel)
    onBodyLevelChanged: bodyLevel = kept("body", bodyLevel)
    onFeetLevelChanged: feetLevel = kept("feet", feetLevel)
}
