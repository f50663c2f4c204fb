import QtQuick 2.15
import QtTest 1.15

Item {
    id: host
    width: 800
    height: 1000

    Item {
        id: audioMenuStandIn
        visible: false
    }

    SignalSpy {
        id: finishedSpy
        signalName: "webradioPreselectionFinished"
    }

    TestCase {
        name: "WebradioPreselection"
        when: windowShown

        // The second country lists one name twice.
        readonly property string directory: JSON.stringify({
            "Deutschland": [{name: "Eins", url: "http://eins"}, {name: "<b>Zwei</b>", url: "http://zwei"}],
            "Österreich": [{name: "Drei", url: "http://drei-a"}, {name: "Drei", url: "http://drei-b"}],
        })

        function init() {
            audioHandler.put("webradioStationJson", directory);
            audioMenuStandIn.visible = false;
            finishedSpy.clear();
        }

        function create() {
            var component = Qt.createComponent("qrc:/WebradioPreselection.qml");
            compare(component.status, Component.Ready, component.errorString());
            var picker = createTemporaryObject(component, host, {width: host.width, height: host.height,
                                                                 audioMenu: audioMenuStandIn});
            verify(picker !== null);
            finishedSpy.target = picker;
            waitForRendering(picker);
            return picker;
        }

        function rowsShown(picker) {
            var names = [];
            for (var i = 0; findChild(picker, "directoryRow-" + i) !== null; i++)
                names.push(findChild(findChild(picker, "directoryRow-" + i), "rowName").text);
            return names;
        }

        function touch(picker, index) {
            var row = findChild(picker, "directoryRow-" + index);
            verify(row !== null, "row " + index);
            waitForRendering(row);
            mouseClick(row);
        }

        function test_countriesThenStations() {
            var picker = create();
            compare(picker.caption, "Webradio Vorauswahl");
            compare(rowsShown(picker), ["Deutschland", "Österreich"]);
            var row = findChild(picker, "directoryRow-0");
            compare(row.border.color, "#fec900");
            compare(row.border.width, 3);
            compare(row.radius, 10);
            var name = findChild(row, "rowName");
            compare(name.font.family, "Futura Bk BT");
            compare(name.font.pointSize, 24);
            compare(name.textFormat, Text.PlainText);
            touch(picker, 0);
            compare(rowsShown(picker), ["Eins", "<b>Zwei</b>"]);
            compare(finishedSpy.count, 0);
        }

        function test_stationTaken_data() {
            return [
                {tag: "first", country: 0, station: 1, name: "<b>Zwei</b>", url: "http://zwei"},
                {tag: "second of one name", country: 1, station: 1, name: "Drei", url: "http://drei-b"},
                {tag: "first of one name", country: 1, station: 0, name: "Drei", url: "http://drei-a"},
            ];
        }

        function test_stationTaken(data) {
            var picker = create();
            picker.visible = true;
            touch(picker, data.country);
            touch(picker, data.station);
            compare(finishedSpy.count, 1);
            var finished = finishedSpy.signalArguments[0];
            compare([finished[0], finished[1]], [data.name, data.url]);
            verify(audioMenuStandIn.visible);
            verify(!picker.visible);
            compare(rowsShown(picker), ["Deutschland", "Österreich"], "countries again next time");
        }

        function test_back() {
            var picker = create();
            picker.visible = true;
            touch(picker, 1);
            mouseClick(picker.backButton);
            compare(rowsShown(picker), ["Deutschland", "Österreich"]);
            verify(picker.visible);
            mouseClick(picker.backButton);
            verify(!picker.visible);
            verify(audioMenuStandIn.visible);
            compare(finishedSpy.count, 0);
        }

        function test_emptyOrBrokenDirectory_data() {
            return [{tag: "empty", text: ""}, {tag: "not JSON", text: "{"}, {tag: "a list", text: "[1]"}];
        }

        function test_emptyOrBrokenDirectory(data) {
            audioHandler.put("webradioStationJson", data.text);
            var picker = create();
            compare(rowsShown(picker), []);
        }

        function test_newDirectoryShowsCountries() {
            var picker = create();
            touch(picker, 0);
            audioHandler.put("webradioStationJson", JSON.stringify({"Polska": []}));
            compare(rowsShown(picker), ["Polska"]);
        }
    }
}
