import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

Item {
    id: host
    width: 820
    height: 1400

    DateTimeMenu {
        id: page
        anchors.fill: parent
    }

    TestCase {
        name: "DateTimeMenu"
        when: windowShown

        function label(cell) {
            return findChild(page, cell + "l").text;
        }

        function show(month, year, firstDay) {
            dateTimeHandler.month = month;
            dateTimeHandler.year = year;
            dateTimeHandler.dowFirstDay = firstDay;
        }

        // Cells by name (row, column from Monday) and the label each shows.
        function test_calendar_data() {
            return [
                {tag: "September 2024", month: 9, year: 2024, firstDay: 6,
                 labels: {cal00: "", cal05: "", cal06: "1", cal10: "2", cal50: "30", cal51: "", cal56: ""}},
                {tag: "March 2025, sixth row", month: 3, year: 2025, firstDay: 5,
                 labels: {cal04: "", cal05: "1", cal50: "31", cal51: ""}},
                {tag: "February 2024", month: 2, year: 2024, firstDay: 3,
                 labels: {cal02: "", cal03: "1", cal43: "29", cal44: ""}},
                {tag: "February 2000", month: 2, year: 2000, firstDay: 1,
                 labels: {cal00: "", cal01: "1", cal41: "29", cal42: ""}},
                {tag: "February 2023", month: 2, year: 2023, firstDay: 2,
                 labels: {cal02: "1", cal41: "28", cal42: ""}},
                {tag: "February 1900", month: 2, year: 1900, firstDay: 3,
                 labels: {cal03: "1", cal42: "28", cal43: ""}},
            ];
        }

        function test_calendar(data) {
            show(data.month, data.year, data.firstDay);
            for (var cell in data.labels)
                compare(label(cell), data.labels[cell], cell);
        }

        function test_caption_data() {
            return [
                {tag: "year 987", month: 9, year: 987, caption: "September 0987"},
                {tag: "March", month: 3, year: 2025, caption: "März 2025"},
                {tag: "no month", month: 13, year: 2025, caption: ""},
            ];
        }

        function test_caption(data) {
            show(data.month, data.year, 0);
            compare(findChild(page, "monthCaptionLabel").text, data.caption);
        }

        // Only the cell whose label is the day is drawn in the accent colour.
        function test_highlight() {
            show(9, 2024, 6);
            dateTimeHandler.day = 15;
            verify(Qt.colorEqual(findChild(page, "cal26r").color, "#fec900"), "cell of the 15th");
            verify(Qt.colorEqual(findChild(page, "cal25r").color, "transparent"), "cell of the 14th");
            verify(Qt.colorEqual(findChild(page, "cal00r").color, "transparent"), "empty cell");
            dateTimeHandler.day = 1;
            verify(Qt.colorEqual(findChild(page, "cal06r").color, "#fec900"), "cell of the 1st");
            verify(Qt.colorEqual(findChild(page, "cal26r").color, "transparent"), "cell of the 15th after");
        }

        function test_hourBox_data() {
            return [
                {tag: "00:05 in 12-hour format", hour: 0, twelve: true, hours: "12", indication: "AM"},
                {tag: "13:05 in 12-hour format", hour: 13, twelve: true, hours: "01", indication: "PM"},
                {tag: "12:05 in 12-hour format", hour: 12, twelve: true, hours: "12", indication: "PM"},
                {tag: "13:05 in 24-hour format", hour: 13, twelve: false, hours: "13", indication: ""},
                {tag: "00:05 in 24-hour format", hour: 0, twelve: false, hours: "00", indication: ""},
            ];
        }

        function test_hourBox(data) {
            dateTimeHandler.hour = data.hour;
            dateTimeHandler.minute = 5;
            dateTimeHandler.dateFormat12Hour = data.twelve;
            compare(findChild(page, "timeHours").text, data.hours);
            compare(findChild(page, "timeMinutes").text, "05");
            var indication = findChild(page, "meridiemIndication");
            compare(indication.visible, data.indication !== "");
            if (data.indication !== "")
                compare(indication.text, data.indication);
        }

        // The zone list shows once a region is chosen; the zone writes both.
        function test_timezoneChoice() {
            var regions = findChild(page, "tzContinentCombo");
            var zones = findChild(page, "tzCombo");
            compare(zones.visible, false);
            compare(regions.displayText, "Region auswählen...");
            regions.currentIndex = 1;
            regions.activated(1);
            compare(regions.displayText, "Europe");
            compare(zones.visible, true);
            compare(zones.model, ["Amsterdam", "Berlin"]);
            zones.activated(1);
            compare(dateTimeHandler.timezone, "Europe/Berlin");
            compare(findChild(page, "tzChosen").text, "Europe/Berlin");
        }
    }
}
