import QtQuick 2.15

// Shows centrald's pending error, warning or question above every page and
// writes the user's answer; also tells when the other display's service menu
// is open. Items of the DALI tube initialisation belong to their own page.
WarningModalComponent {
    id: modal

    signal reauthRequested()

    readonly property bool otherActive: configMenuHandler.otherActive

    // Buttons per expected reaction: label (translated where it is shown),
    // answer written ("" writes none), and whether the button asks for a new
    // service login afterwards.
    readonly property var answers: ({
        "confirm": [[QT_TR_NOOP("OK"), "confirmed", false]],
        "cancel": [[QT_TR_NOOP("Abbrechen"), "confirmed", false]],
        "yesno": [[QT_TR_NOOP("Ja"), "yes", false], [QT_TR_NOOP("Nein"), "no", false]],
        "reauth": [[QT_TR_NOOP("OK"), "confirmed", false], [QT_TR_NOOP("Neu anmelden..."), "confirmed", true]],
        "blocksm": [[QT_TR_NOOP("Service-Menü"), "", true]]
    })
    readonly property var icons: ({
        "warn": "qrc:/icons/common/dialog-warning.svg",
        "laundry": "qrc:/icons/common/reinigung.svg",
        "permission": "qrc:/icons/common/dialog-error.svg",
        "err": "qrc:/icons/common/dialog-error.svg"
    })
    readonly property var buttons: otherActive ? [] : (answers[tanningHandler.errorUser] || [])

    function answer(index) {
        var button = buttons[index];
        if (button[1] !== "")
            tanningHandler.errorFeedback = button[1];
        if (button[2])
            reauthRequested();
    }

    visible: otherActive || (tanningHandler.error && tanningHandler.errorType !== "daliinit")
    highContrast: tanningHandler.tanning
    iconSource: otherActive ? "qrc:/icons/common/dialog-information.svg"
                            : (icons[tanningHandler.errorType] || "qrc:/icons/common/dialog-information.svg")
    caption: otherActive ? qsTr("SERVICE") : tanningHandler.errorCaption
    message: otherActive ? qsTr("Service Menü auf anderem Display aktiv") : tanningHandler.errorMessage

    button1.visible: buttons.length > 0
    button1.text: buttons.length > 0 ? qsTr(buttons[0][0]) : ""
    button1.mouseArea.onClicked: answer(0)
    button2.visible: buttons.length > 1
    button2.text: buttons.length > 1 ? qsTr(buttons[1][0]) : ""
    button2.mouseArea.onClicked: answer(1)
}
