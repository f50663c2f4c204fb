import QtQuick 2.15

// Every control writes one value to the date/time handler, which turns date
// and time writes into steps from what is shown. The 12-hour switch follows
// centrald only; the network-time switch moves at once and goes back when
// its write is refused.
DateTimeMenuForm {
    id: panel

    yearBackMouseArea.onClicked: dateTimeHandler.year = dateTimeHandler.year - 1
    yearForwardMouseArea.onClicked: dateTimeHandler.year = dateTimeHandler.year + 1
    monthBackMouseArea.onClicked: dateTimeHandler.month = dateTimeHandler.month - 1
    monthForwardMouseArea.onClicked: dateTimeHandler.month = dateTimeHandler.month + 1
    hourMinusMouseArea.onClicked: dateTimeHandler.hour = dateTimeHandler.hour - 1
    hourPlusMouseArea.onClicked: dateTimeHandler.hour = dateTimeHandler.hour + 1
    minuteMinusMouseArea.onClicked: dateTimeHandler.minute = dateTimeHandler.minute - 1
    minutePlusMouseArea.onClicked: dateTimeHandler.minute = dateTimeHandler.minute + 1

    // An empty cell writes the day shown, a step of 0.
    onCellClicked: dateTimeHandler.day = label === "" ? dateTimeHandler.day : parseInt(label, 10)

    hour12Switch.onClicked: dateTimeHandler.dateFormat12Hour = !dateTimeHandler.dateFormat12Hour

    ntpSwitch.onClicked: {
        var wanted = !dateTimeHandler.ntp;
        ntpSwitch.checked = wanted;
        try {
            dateTimeHandler.ntp = wanted;
        } catch (error) {
            ntpSwitch.checked = dateTimeHandler.ntp;
            throw error;
        }
    }

    tzContinentCombo.onActivated: {
        tzContinentCombo.displayText = dateTimeHandler.regions[index];
        tzCombo.model = dateTimeHandler.getTimezonesForRegion(dateTimeHandler.regions[index]);
        tzCombo.visible = true;
    }

    tzCombo.onActivated: {
        var region = dateTimeHandler.regions[tzContinentCombo.currentIndex] || "";
        var zone = dateTimeHandler.getTimezonesForRegion(region)[index] || "";
        if (region !== "" && zone !== "")
            dateTimeHandler.timezone = region + "/" + zone;
    }

    Connections {
        target: dateTimeHandler
        function onNtpChanged(ntp) { panel.ntpSwitch.checked = ntp; }
    }
}
