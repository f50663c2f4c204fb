import QtQuick 2.15
import "Writes.js" as Writes

// Shows one domain's panel at a time and routes the panels' requests among
// themselves; requests for what the frame holds (keyboard, consent, DALI
// assignment, LED firmware check) go up to it.
ServicePanelsForm {
    id: panels

    signal keyboardRequested(var callback, string text, int mode, bool webradio)
    signal privacyConsentRequested(var cb)
    signal assignmentMenuRequested(int tubeNumber)
    signal tubeFirmwareMenuRequested()

    function hideAll() {
        domainPanels.concat(subPanels).forEach(function (panel) { panel.visible = false; });
    }

    // False, with a console line, for an id outside the table.
    function showDomain(id) {
        if (id < 0 || id >= domainPanels.length) {
            console.log("unknown service menu panel with id " + id);
            return false;
        }
        domainPanels[id].visible = true;
        return true;
    }

    Connections {
        target: panels.appearanceMenu
        function onColorPickerReq(callbackFunc, hexcolor) {
            panels.appearanceMenu.visible = false;
            panels.colorPicker.visible = true;
            panels.colorPicker.callback = callbackFunc;
            panels.colorPicker.hexcolorInput.text = hexcolor;
            panels.colorPicker.colorRect.color = hexcolor;
            panels.colorPicker.toHSV();
        }
    }
    Connections {
        target: panels.serviceStatusMenu
        // The log shows what the display has when centrald refuses to read
        // it anew.
        function onSyslogPanelRequested() {
            const refused = Writes.tried(() => statusMenuHandler.refreshUserlog());
            panels.serviceLogMenu.visible = true;
            panels.serviceStatusMenu.visible = false;
            Writes.raise(refused);
        }
    }
    Connections {
        target: panels.miscServiceMenu
        function onServiceCodeChangeRequested(level) {
            panels.miscServiceMenu.visible = false;
            panels.serviceCodeChangeMenu.level = level;
            panels.serviceCodeChangeMenu.input1.text = "";
            panels.serviceCodeChangeMenu.input2.text = "";
            panels.serviceCodeChangeMenu.visible = true;
        }
        function onTubeFirmwareMenuRequested() { panels.tubeFirmwareMenuRequested(); }
        function onKeyboardRequested(callback, text, mode) { panels.keyboardRequested(callback, text, mode, false); }
    }
    Connections {
        target: panels.serviceCodeChangeMenu
        function onCloseRequested() {
            panels.serviceCodeChangeMenu.visible = false;
            panels.miscServiceMenu.visible = true;
        }
        function onKeyboardRequested(callback, text, mode) { panels.keyboardRequested(callback, text, mode, false); }
    }
    Connections {
        target: panels.audioMenu
        function onPlaylistPanelRequested() {
            panels.audioMenu.visible = false;
            panels.audioPlaylist.visible = true;
        }
        function onKeyboardRequested(callback, text, mode, webradio) {
            panels.keyboardRequested(callback, text, mode, webradio);
        }
    }
    Connections {
        target: panels.wlanMenu
        function onPrivacyConsentRequested(cb) { panels.privacyConsentRequested(cb); }
        function onKeyboardRequested(callback, text, mode) { panels.keyboardRequested(callback, text, mode, false); }
    }
    Connections {
        target: panels.daliManualMenu
        function onAssignmentMenuRequested(tubeNumber) { panels.assignmentMenuRequested(tubeNumber); }
        function onKeyboardRequested(callback, text, mode) { panels.keyboardRequested(callback, text, mode, false); }
    }
    Connections {
        target: panels.wlanStatus
        function onKeyboardRequested(callback, text, mode) { panels.keyboardRequested(callback, text, mode, false); }
    }
    Connections {
        target: panels.operatingHoursMenu
        function onKeyboardRequested(callback, text, mode) { panels.keyboardRequested(callback, text, mode, false); }
    }
    Connections {
        target: panels.mqttMenu
        function onKeyboardRequested(callback, text, mode) { panels.keyboardRequested(callback, text, mode, false); }
    }
}
