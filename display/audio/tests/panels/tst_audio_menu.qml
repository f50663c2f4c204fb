import QtQuick 2.15
import QtTest 1.15

Item {
    id: host
    width: 800
    height: 2600

    SignalSpy {
        id: keyboardSpy
        signalName: "keyboardRequested"
    }

    SignalSpy {
        id: playlistSpy
        signalName: "playlistPanelRequested"
    }

    Item {
        id: pickerStandIn
        objectName: "pickerStandIn"
        visible: false
        signal webradioPreselectionFinished(string name, string url)
    }

    TestCase {
        name: "AudioMenu"
        when: windowShown

        function init() {
            wlanMenuEventHandler.available = 1;
            pickerStandIn.visible = false;
            var shown = {
                available: 3, webradioSelectable: true, bcdPulseSelect: 0, channelCount: 4, voiceLang: 1,
                standbySource: 18, bluetoothSelectable: true, mp3Selectable: true, studioSelectable: true,
                voiceSelectable: true, standbyMusic: false, autoAdjVol: false, webradioList: [],
            };
            for (var name in shown)
                audioHandler.put(name, shown[name]);
            audioHandler.clearJournal();
            keyboardSpy.clear();
        }

        function create() {
            var component = Qt.createComponent("qrc:/AudioMenu.qml");
            compare(component.status, Component.Ready, component.errorString());
            var page = createTemporaryObject(component, host, {width: host.width, height: host.height,
                                                               webradioPreselection: pickerStandIn});
            verify(page !== null);
            keyboardSpy.target = page;
            waitForRendering(page);
            return page;
        }

        // Laid out, so that a tap lands on this row and no other.
        function station(page, index) {
            var row = findChild(page, "webradio-" + index);
            verify(row !== null, "webradio-" + index);
            waitForRendering(row);
            return row;
        }

        function stationsShown(page) {
            var shown = [];
            for (var i = 0; i < page.stationColumn.children.length; i++) {
                var row = page.stationColumn.children[i];
                shown.push(row.objectName + " " + row.webradioName + ";" + row.webradioUrl);
            }
            return shown;
        }

        function test_switchWritesNegation_data() {
            return [
                {tag: "Bluetooth", control: "bluetoothSwitch", key: "bluetoothSelectable", shown: true},
                {tag: "MP3 off", control: "mp3Switch", key: "mp3Selectable", shown: true},
                {tag: "MP3 on", control: "mp3Switch", key: "mp3Selectable", shown: false},
                {tag: "Studio", control: "studioSwitch", key: "studioSelectable", shown: false},
                {tag: "Webradio auswählbar", control: "webradioSwitch", key: "webradioSelectable", shown: true},
                {tag: "voice", control: "voiceSwitch", key: "voiceSelectable", shown: true},
                {tag: "standby", control: "standbySwitch", key: "standbyMusic", shown: false},
                {tag: "Automatische Anpassung", control: "autoAdjustSwitch", key: "autoAdjVol", shown: true},
            ];
        }

        function test_switchWritesNegation(data) {
            audioHandler.put(data.key, data.shown);
            var page = create();
            var control = page[data.control];
            compare(control.checked, data.shown);
            mouseClick(control);
            compare(audioHandler.journal(), [data.key + "=" + !data.shown]);
            compare(control.checked, data.shown, "the switch follows only centrald");
        }

        function test_bluetoothNeedsTheReceiver() {
            wlanMenuEventHandler.available = 0;
            var page = create();
            verify(!page.bluetoothSwitch.enabled);
            verify(!page.bluetoothSwitch.checked);
            mouseClick(page.bluetoothSwitch);
            compare(audioHandler.journal(), []);
        }

        function test_stepperWritesUnbounded_data() {
            return [
                {tag: "Besonnung", control: "tanningStepper", key: "tanningVol", shown: 5, minus: "4", plus: "6"},
                {tag: "Lautstärke Standby", control: "standbyStepper", key: "standbyVol", shown: 3, minus: "2", plus: "4"},
                {tag: "Max. Lautstärke Standby", control: "standbyMaxStepper", key: "standbyVolMax", shown: 10,
                 minus: "9", plus: "11"},
                {tag: "Max. Lautstärke", control: "maxStepper", key: "maxVol", shown: 20, minus: "19", plus: "21"},
                {tag: "Video Standby", control: "videoStandbyStepper", key: "videoStandbyVol", shown: 1,
                 minus: "0", plus: "2"},
                {tag: "Video Lüfternachlauf", control: "videoFanStepper", key: "videoFanVol", shown: 7,
                 minus: "6", plus: "8"},
                {tag: "Bass", control: "bassStepper", key: "equalizerBass", shown: 1.5, minus: "0.5", plus: "2.5"},
                {tag: "Mitten", control: "midsStepper", key: "equalizerMids", shown: -2, minus: "-3", plus: "-1"},
                {tag: "Höhen", control: "highsStepper", key: "equalizerHighs", shown: 0, minus: "-1", plus: "1"},
                {tag: "lumeVoice", control: "voiceGainStepper", key: "voiceVolAdj", shown: 3, minus: "2", plus: "4"},
                {tag: "Studio", control: "studioGainStepper", key: "studioVolAdj", shown: 0, minus: "-1", plus: "1"},
                {tag: "Webradio", control: "webradioGainStepper", key: "webradioVolAdj", shown: -6,
                 minus: "-7", plus: "-5"},
                {tag: "MP3", control: "mp3GainStepper", key: "mp3VolAdj", shown: 2, minus: "1", plus: "3"},
                {tag: "Bluetooth", control: "bluetoothGainStepper", key: "bluetoothVolAdj", shown: 0.5,
                 minus: "-0.5", plus: "1.5"},
            ];
        }

        function test_stepperWritesUnbounded(data) {
            audioHandler.put(data.key, data.shown);
            var page = create();
            var stepper = page[data.control];
            compare(stepper.value, String(data.shown));
            mouseClick(stepper.minusButton);
            mouseClick(stepper.plusButton);
            compare(audioHandler.journal(), [data.key + "=" + data.minus, data.key + "=" + data.plus]);
        }

        function test_labelsAndUnits() {
            var page = create();
            var steppers = ["tanningStepper", "standbyStepper", "standbyMaxStepper", "maxStepper", "videoStandbyStepper",
                            "videoFanStepper", "bassStepper", "midsStepper", "highsStepper", "voiceGainStepper",
                            "studioGainStepper", "webradioGainStepper", "mp3GainStepper", "bluetoothGainStepper"];
            compare(steppers.map(function (name) { return page[name].label + " " + page[name].unit; }), [
                "Besonnung ", "Lautstärke Standby ", "Max. Lautstärke Standby ", "Max. Lautstärke ", "Video Standby ",
                "Video Lüfternachlauf ", "Bass [dB]", "Mitten [dB]", "Höhen [dB]", "lumeVoice [dB]", "Studio [dB]",
                "Webradio [dB]", "MP3 [dB]", "Bluetooth [dB]",
            ]);
            compare(page.caption, "Audio");
        }

        function test_dimming_data() {
            return [
                {tag: "all selectable", studio: true, webradio: true, mp3: true, bluetooth: true,
                 enabled: [true, true, true, true, true, true]},
                {tag: "no studio", studio: false, webradio: true, mp3: true, bluetooth: true,
                 enabled: [false, false, false, false, true, true]},
                {tag: "no web radio", studio: true, webradio: false, mp3: true, bluetooth: true,
                 enabled: [true, true, true, false, true, true]},
                {tag: "no MP3, no Bluetooth", studio: true, webradio: true, mp3: false, bluetooth: false,
                 enabled: [true, true, true, true, false, false]},
            ];
        }

        // Studio-mode combo, channel combo, studio, web-radio, MP3 and
        // Bluetooth gain steppers.
        function test_dimming(data) {
            audioHandler.put("studioSelectable", data.studio);
            audioHandler.put("webradioSelectable", data.webradio);
            audioHandler.put("mp3Selectable", data.mp3);
            audioHandler.put("bluetoothSelectable", data.bluetooth);
            var page = create();
            var enabled = [page.studioModeCombo.enabled, page.channelCombo.enabled, !page.studioGainStepper.dimmed,
                           !page.webradioGainStepper.dimmed, !page.mp3GainStepper.dimmed,
                           !page.bluetoothGainStepper.dimmed];
            compare(enabled, data.enabled);
            compare(page.studioModeCombo.opacity, data.studio ? 1 : 0.5);
            compare(page.channelCombo.opacity, data.studio ? 1 : 0.5);
            mouseClick(page.studioGainStepper.plusButton);
            compare(audioHandler.journal(), data.studio ? ["studioVolAdj=1"] : []);
        }

        function test_studioModeChoices_data() {
            return [
                {tag: "web radio available", available: 3, selectable: true, row: true,
                 items: ["Pulse", "BCD", "Webradio"], label: "BCD/Pulse/Webradio", height: 190},
                {tag: "fitted, not selectable", available: 2, selectable: false, row: true,
                 items: ["Pulse", "BCD"], label: "BCD/Pulse", height: 190},
                {tag: "no studio interface", available: 1, selectable: true, row: false,
                 items: ["Pulse", "BCD"], label: "BCD/Pulse", height: 125},
            ];
        }

        function test_studioModeChoices(data) {
            audioHandler.put("available", data.available);
            audioHandler.put("webradioSelectable", data.selectable);
            var page = create();
            compare(findChild(page, "webradioRow").visible, data.row);
            compare(page.studioModeCombo.model, data.items);
            compare(findChild(page, "studioModeRow").label, data.label);
            compare(findChild(page, "studioBox").height, data.height);
            page.studioModeCombo.activated(1);
            compare(audioHandler.journal(), ["bcdPulseSelect=1"]);
            compare(page.studioModeCombo.currentIndex, 0, "shows centrald's mode");
        }

        function test_channelCombo_data() {
            return [
                {tag: "2", count: 2, index: 0},
                {tag: "4", count: 4, index: 1},
                {tag: "8", count: 8, index: 2},
                {tag: "3 has no choice", count: 3, index: -1},
            ];
        }

        function test_channelCombo(data) {
            audioHandler.put("channelCount", data.count);
            var page = create();
            compare(page.channelCombo.model, ["2", "4", "8"]);
            compare(page.channelCombo.currentIndex, data.index);
            page.channelCombo.activated(2);
            page.channelCombo.activated(0);
            compare(audioHandler.journal(), ["channelCount=8", "channelCount=2"]);
            compare(page.channelCombo.currentIndex, data.index);
        }

        function test_voiceAndStandbyCombos() {
            var page = create();
            compare(page.voiceLanguageCombo.model, ["English", "Deutsch"]);
            compare(page.voiceLanguageCombo.currentIndex, 1);
            compare(page.standbySourceCombo.model, ["Studio", "MP3 Music", "MP3 Relax"]);
            compare(page.standbySourceCombo.currentIndex, 1, "standby source 18");
            page.voiceLanguageCombo.activated(0);
            page.standbySourceCombo.activated(2);
            compare(audioHandler.journal(), ["voiceLang=0", "convertStandbySource(2)"]);
            compare(page.standbySourceCombo.currentIndex, 1, "the stored source until centrald reports another");
            audioHandler.put("standbySource", 34);
            compare(page.standbySourceCombo.currentIndex, 2);
            audioHandler.put("standbySource", 1);
            compare(page.standbySourceCombo.currentIndex, 0);
            audioHandler.put("standbySource", 2);
            compare(page.standbySourceCombo.currentIndex, -1, "no entry for another source");
        }

        function test_playlistAndStudioTest() {
            var page = create();
            playlistSpy.clear();
            playlistSpy.target = page;
            mouseClick(page.playlistArea);
            compare(playlistSpy.count, 1);
            mouseClick(page.studioTestButton.touchArea);
            compare(audioHandler.journal(), ["testStudioMusic()"]);
        }

        function test_webradioModeShowsStations() {
            audioHandler.put("webradioList", ["Eins;http://eins", ";", "Zwei;"]);
            var page = create();
            compare(page.stationColumn.children.length, 0, "no rows outside web-radio mode");
            verify(!findChild(page, "addRow").visible);
            verify(findChild(page, "channelRow").visible);
            audioHandler.put("bcdPulseSelect", 2);
            compare(stationsShown(page), ["webradio-0 Eins;http://eins", "webradio-1 Zwei;"]);
            verify(findChild(page, "addRow").visible);
            verify(!findChild(page, "channelRow").visible);
            compare(findChild(page, "studioBox").height, 125 + page.stationColumn.height);
            // Rebuilt on every announced list; names keep counting.
            audioHandler.put("webradioList", ["Drei;http://drei"]);
            tryCompare(page.stationColumn.children, "length", 1);
            compare(stationsShown(page), ["webradio-2 Drei;http://drei"]);
            compare(audioHandler.journal(), []);
        }

        function test_addUpToEight() {
            audioHandler.put("bcdPulseSelect", 2);
            var page = create();
            for (var i = 0; i < 9; i++)
                mouseClick(page.addButton);
            compare(page.stationColumn.children.length, 8);
            compare(audioHandler.journal(), [], "adding writes nothing");
        }

        function test_deleteWritesTheRest() {
            audioHandler.put("bcdPulseSelect", 2);
            audioHandler.put("webradioList", ["A;http://a", "B;http://b", "C;http://c"]);
            var page = create();
            mouseClick(findChild(station(page, 1), "deleteButton"));
            compare(audioHandler.journal(), ["webradioList=A;http://a|C;http://c", "channelCount=2"]);
        }

        // Two fresh rows share the empty name: the touched one is edited,
        // and the keyboard is asked for once.
        function test_touchedRowIsEdited_data() {
            return [
                {tag: "name of the first", row: 0, field: "nameField", webradio: false,
                 written: "webradioList=Neu;|;"},
                {tag: "address of the first", row: 0, field: "urlField", webradio: true,
                 written: "webradioList=;Neu|;"},
                {tag: "name of the second", row: 1, field: "nameField", webradio: false,
                 written: "webradioList=;|Neu;"},
            ];
        }

        function test_touchedRowIsEdited(data) {
            audioHandler.put("bcdPulseSelect", 2);
            var page = create();
            mouseClick(page.addButton);
            mouseClick(page.addButton);
            mouseClick(station(page, data.row)[data.field]);
            compare(keyboardSpy.count, 1);
            var request = keyboardSpy.signalArguments[0];
            compare(request[1], "");
            compare(request[2], 0);
            compare(request[3], data.webradio);
            request[0]("Neu");
            compare(audioHandler.journal(), [data.written, "channelCount=2"]);
        }

        function test_keyboardShowsTheRowsText() {
            audioHandler.put("bcdPulseSelect", 2);
            audioHandler.put("webradioList", ["Eins;http://eins"]);
            var page = create();
            mouseClick(station(page, 0).urlField);
            mouseClick(station(page, 0).nameField);
            var requests = keyboardSpy.signalArguments;
            compare([requests[0][1], requests[0][3], requests[1][1], requests[1][3]], ["http://eins", true, "Eins", false]);
        }

        function test_pickerFillsItsRow() {
            audioHandler.put("bcdPulseSelect", 2);
            audioHandler.put("webradioList", ["A;http://a", "B;http://b"]);
            var page = create();
            mouseClick(station(page, 1).preselectionButton);
            verify(pickerStandIn.visible);
            verify(!page.visible);
            compare(audioHandler.journal(), []);
            pickerStandIn.webradioPreselectionFinished("Gewählt", "http://gewaehlt");
            compare(audioHandler.journal(), ["webradioList=A;http://a|Gewählt;http://gewaehlt", "channelCount=2"]);
        }
    }
}
