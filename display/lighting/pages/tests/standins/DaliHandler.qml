import QtQuick 2.15

// The members of the DALI handler; the actions count their calls.
QtObject {
    property int daliManualAddress: 0
    property int daliManualData: 0
    property int daliManualChannel: 0
    property int daliManualShowChannel: 0
    property var daliFoundDevicesNum: []
    property var daliFoundDevicesOldFw: []
    property int daliFoundDevicesCount: 0
    property var daliInitMatchAddress: []
    property var daliInitPhysicalAddresses: []
    property int daliInitPhysicalAddressIndex: 0
    property int daliInitTestAddress: 0
    property var daliFwAddresses: []
    property var daliFwVersions: []
    property int daliFwChannel: 0
    property var calls: []
    // centrald refuses the next DALI command, as the handler raises it.
    property bool refuseSend: false

    function sendToDali() {
        calls = calls.concat(["sendToDali"]);
        if (refuseSend) {
            refuseSend = false;
            throw new Error("Failed to send dali command");
        }
    }
    function initDaliTube() { calls = calls.concat(["initDaliTube"]); }
    function setLogarithmic() { calls = calls.concat(["setLogarithmic"]); }
    function cancelInitDaliTube() { calls = calls.concat(["cancelInitDaliTube"]); }
}
