import QtQuick 2.15

// The standing cabin's service menu: one page at a time, the domain list or
// a panel; no reset by the root, so it opens again where it was closed.
SteloServiceMenuForm {
    id: menu

    property var privacyCallback

    signal saveRequested()
    signal closeRequested(bool ask_save)
    signal resetMenuSelection(int id)

    objectName: "serviceMenuItem"

    function active(status) {
        configMenuHandler.active = status;
    }

    function hideAll(id) {
        resetMenuSelection(id);
        servicePanels.hideAll();
        serviceMenuDomainList.visible = false;
        screenKeyboard.hide();
    }

    function showList() {
        backText.visible = false;
        exitText.visible = true;
        serviceMenuDomainList.visible = true;
    }

    function privacyConsentCallback(result) {
        var answer = privacyCallback;
        privacyCallback = undefined;
        privacyConsent.visible = false;
        serviceMenuDomainList.visible = true;
        answer(result);
    }

    // The list shows alone at first.
    Component.onCompleted: serviceStatusMenu.visible = false

    serviceMenuDomainList.onDomainSelected: {
        hideAll(id);
        exitText.visible = false;
        backText.visible = true;
        servicePanels.showDomain(id);
    }

    backMouseArea.onClicked: {
        hideAll(-1);
        showList();
    }

    exitMouseArea.onClicked: {
        screenKeyboard.hide();
        closeRequested(true);
        hideAll(-1);
        showList();
    }

    saveMouseArea.onClicked: {
        screenKeyboard.hide();
        saveRequested();
    }

    servicePanels.onKeyboardRequested: screenKeyboard.show(callback, text, mode)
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
        target: serviceHandler
        function onInactiveSmChanged(inactveSm) {
            if (inactveSm)
                menu.closeRequested(false);
        }
    }
}
