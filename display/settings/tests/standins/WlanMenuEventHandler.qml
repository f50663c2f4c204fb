import QtQuick 2.15
import SettingsStandIns 1.0

// The network handler: what is fitted, the last scan, the joined network
// and the connection states. The pass phrase written is kept only to be
// checked; `refreshes` counts the scans asked for.
ConnectivityFlags {
    property int available: 7
    property var wlanNames: []
    property var wlanSignals: []
    property var wlanSecurity: []
    property string wlanEssid
    property string wlanPassword
    property int wifiConnectionState: 0
    property int ethConnectionState: 0
    property bool ethEnabled: false
    property int refreshes: 0

    function refreshNetworks() { refreshes++; }
}
