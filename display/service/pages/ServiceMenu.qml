import QtQuick 2.15
import "Writes.js" as Writes

// The service menu of the landscape displays. It tells the rest of the
// program only that the user saves or closes, and whether it is open; the
// configuration-menu handler commits or reverts on these signals.
ServiceMenuForm {
    id: menu

    property var privacyCallback

    signal saveRequested()
    signal closeRequested(bool ask_save)
    signal resetMenuSelection(int id)

    objectName: "serviceMenuItem"

    function active(status) {
        configMenuHandler.active = status;
    }

    function hidePanels() {
        servicePanels.hideAll();
        t73LEDFirmwareMenu.visible = false;
        privacyConsent.visible = false;
        daliAssignmentMenu.visible = false;
    }

    function cancelDaliAssignment() {
        if (daliAssignmentMenu.visible)
            daliHandler.cancelInitDaliTube();
    }

    function resetMenu() {
        if (!exitTimer.running)
            exitTimer.start();
    }

    function privacyConsentCallback(result) {
        var answer = privacyCallback;
        privacyCallback = undefined;
        privacyConsent.visible = false;
        serviceMenuDomainList.visible = true;
        wlanMenu.visible = true;
        answer(result);
    }

    // The menu is reset and closes also when centrald refuses to cancel an
    // assignment.
    Timer {
        id: exitTimer
        objectName: "exitTimer"
        interval: 600
        onTriggered: {
            const refused = Writes.tried(menu.cancelDaliAssignment);
            menu.hidePanels();
            menu.serviceMenuDomainList.visible = true;
            menu.serviceStatusMenu.visible = true;
            Writes.raise(refused);
        }
    }

    serviceMenuDomainList.onDomainSelected: {
        resetMenuSelection(id);
        hidePanels();
        screenKeyboard.hide();
        servicePanels.showDomain(id);
    }

    exitMouseArea.onClicked: {
        const refused = Writes.tried(cancelDaliAssignment);
        screenKeyboard.hide();
        closeRequested(true);
        Writes.raise(refused);
    }

    saveMouseArea.onClicked: {
        screenKeyboard.hide();
        saveRequested();
    }

    servicePanels.onKeyboardRequested: screenKeyboard.show(callback, text, mode, webradio)
    servicePanels.onTubeFirmwareMenuRequested: {
        miscServiceMenu.visible = false;
        t73LEDFirmwareMenu.visible = true;
    }
    servicePanels.onAssignmentMenuRequested: {
        daliManualMenu.visible = false;
        serviceMenuDomainList.visible = false;
        daliAssignmentMenu.tubeNumber = tubeNumber;
        daliAssignmentMenu.visible = true;
    }
    servicePanels.onPrivacyConsentRequested: {
        wlanMenu.visible = false;
        wlanStatus.visible = false;
        serviceMenuDomainList.visible = false;
        privacyCallback = cb;
        privacyConsent.callback = privacyConsentCallback;
        privacyConsent.visible = true;
    }
    // The callback may hold a pass phrase: let go of it once the consent is
    // gone, answered or not.
    privacyConsent.onVisibleChanged: {
        if (!privacyConsent.visible)
            privacyCallback = undefined;
    }

    Connections {
        target: menu.daliAssignmentMenu
        function onCloseRequested() {
            menu.daliAssignmentMenu.visible = false;
            menu.serviceMenuDomainList.visible = true;
            menu.daliManualMenu.visible = true;
            daliHandler.cancelInitDaliTube();
        }
    }

    Connections {
        target: serviceHandler
        function onInactiveSmChanged(inactveSm) {
            if (inactveSm)
                menu.closeRequested(false);
        }
    }
}
