import QtQuick 2.15
import QtTest 1.15
import "../../../theme/widgets/tests/waits.js" as Waits

Item {
    id: host
    width: 880
    height: 860

    // Black behind the panels whose grabs are read.
    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "black"
    }

    TestCase {
        name: "MusicPanels"
        when: windowShown

        function init() {
            audioHandler.put("source", 0);
            audioHandler.put("bcdPulseSelect", 0);
            audioHandler.put("bluetoothSelectable", true);
            audioHandler.put("mp3Selectable", true);
            audioHandler.put("studioSelectable", true);
            audioHandler.put("voiceSelectable", true);
            audioHandler.put("voiceControlEnabled", false);
            audioHandler.put("trackName", "");
            wlanMenuEventHandler.available = 1;
            tanningHandler.tanning = false;
            audioHandler.clearJournal();
            bluetoothHandler.clearJournal();
        }

        function create(file, parent) {
            var component = Qt.createComponent(file);
            compare(component.status, Component.Ready, component.errorString());
            var item = createTemporaryObject(component, parent || host, {width: host.width, height: host.height});
            verify(item !== null);
            waitForRendering(item);
            return item;
        }

        function setUp(data) {
            audioHandler.put("source", data.source);
            if (data.flags !== undefined) {
                audioHandler.put("mp3Selectable", data.flags.indexOf("mp3") >= 0);
                audioHandler.put("studioSelectable", data.flags.indexOf("studio") >= 0);
                audioHandler.put("bluetoothSelectable", data.flags.indexOf("bt") >= 0);
            }
            if (data.fitted !== undefined)
                wlanMenuEventHandler.available = data.fitted ? 1 : 0;
        }

        // The plain inner and the T73 panels: the button's state, whether
        // it is usable, and what a tap writes.
        function buttonCases() {
            return [
                {tag: "mp3 idle", button: "mp3", source: 0, state: "inactive", disabled: false, opacity: 1,
                 written: ["source=18"]},
                {tag: "mp3 toggled", button: "mp3", source: 18, state: "toggled", disabled: false, opacity: 1,
                 written: []},
                {tag: "mp3 not selectable", button: "mp3", source: 0, flags: "studio bt", state: "inactive",
                 disabled: true, opacity: 0.5, written: []},
                {tag: "studio idle", button: "studio", source: 18, state: "inactive", disabled: false, opacity: 1,
                 written: ["source=1"]},
                {tag: "studio toggled", button: "studio", source: 1, state: "toggled", disabled: false, opacity: 1,
                 written: []},
                {tag: "studio not selectable", button: "studio", source: 0, flags: "mp3 bt", state: "inactive",
                 disabled: true, opacity: 0.5, written: []},
                {tag: "bluetooth idle", button: "bluetooth", source: 0, state: "inactive", disabled: false,
                 opacity: 1, written: ["source=4"]},
                {tag: "bluetooth toggled", button: "bluetooth", source: 4, state: "toggled", disabled: false,
                 opacity: 1, written: []},
                {tag: "bluetooth not fitted", button: "bluetooth", source: 0, fitted: false, state: "inactive",
                 disabled: true, opacity: 0.5, written: []},
                {tag: "bluetooth not selectable", button: "bluetooth", source: 0, flags: "mp3 studio",
                 state: "inactive", disabled: true, opacity: 0.5, written: []},
            ];
        }

        function checkButton(panel, data) {
            setUp(data);
            var button = findChild(panel, data.button);
            verify(button !== null, data.button);
            compare(button.state, data.state);
            compare(button.disabled, data.disabled);
            compare(button.opacity, data.opacity);
            mouseClick(button);
            compare(audioHandler.journal(), data.written);
        }

        function test_musicButtons_data() {
            return buttonCases().concat([
                {tag: "musik under mp3", button: "musik", source: 34, state: "inactive", disabled: false,
                 opacity: 1, written: ["source=18"]},
                {tag: "relax under mp3", button: "relax", source: 18, state: "inactive", disabled: false,
                 opacity: 1, written: ["source=34"]},
                {tag: "relax without mp3", button: "relax", source: 1, state: "inactive", disabled: true,
                 opacity: 0.5, written: []},
                {tag: "musik with mp3 not selectable", button: "musik", source: 34, flags: "studio bt",
                 state: "inactive", disabled: true, opacity: 0.5, written: []},
            ]);
        }

        function test_musicButtons(data) {
            checkButton(create("qrc:/Music.qml"), data);
        }

        function test_t73Buttons_data() {
            return buttonCases().concat([
                {tag: "off idle", button: "off", source: 18, state: "inactive", disabled: false, opacity: 1,
                 written: ["source=0"]},
                {tag: "off toggled", button: "off", source: 0, state: "toggled", disabled: false, opacity: 1,
                 written: []},
            ]);
        }

        function test_t73Buttons(data) {
            checkButton(create("qrc:/T73Music.qml"), data);
        }

        function test_t73Tiles_data() {
            return [
                {tag: "musik playing", tile: "musik", source: 18, active: true, opacity: 1, written: ["source=18"]},
                {tag: "relax while music plays", tile: "relax", source: 18, active: false, opacity: 1,
                 written: ["source=34"]},
                {tag: "without mp3", tile: "relax", source: 1, active: false, opacity: 0.5, written: ["source=34"]},
                {tag: "mp3 not selectable", tile: "musik", source: 18, flags: "studio bt", active: true,
                 opacity: 0.5, written: []},
            ];
        }

        function test_t73Tiles(data) {
            var panel = create("qrc:/T73Music.qml");
            setUp(data);
            var tile = findChild(panel, data.tile);
            compare(tile.active, data.active);
            compare(tile.color, data.active ? colorHandler.baseActive : colorHandler.baseInactive);
            compare(findChild(panel, "bracket").opacity, data.opacity);
            mouseClick(tile);
            compare(audioHandler.journal(), data.written);
        }

        // How bright the eye sees music, relax and their bracket, over black:
        // each dimmed once by its own rule, never again by the bracket.
        function test_mp3ChoicesAsSeen_data() {
            var cases = [];
            [
                {tag: "music", source: 18, flags: "mp3 studio bt", choices: 1, bracket: 1},
                {tag: "relax", source: 34, flags: "mp3 studio bt", choices: 1, bracket: 1},
                {tag: "studio", source: 1, flags: "mp3 studio bt", choices: 0.5, bracket: 0.5},
                {tag: "off", source: 0, flags: "mp3 studio bt", choices: 0.5, bracket: 0.5},
                {tag: "music, mp3 not selectable", source: 18, flags: "studio bt", choices: 0.5},
                {tag: "studio, mp3 not selectable", source: 1, flags: "studio bt", choices: 0.5, bracket: 0.5},
            ].forEach(function (row) {
                ["Music", "T73Music"].forEach(function (panel) {
                    var bracket = row.bracket;
                    // The T73 bracket goes with its tiles, the plain one
                    // with MP3 alone.
                    if (bracket === undefined)
                        bracket = panel === "Music" ? 1 : 0.5;
                    cases.push({tag: panel + " " + row.tag, panel: panel, source: row.source, flags: row.flags,
                                choices: row.choices, bracket: bracket});
                });
            });
            return cases;
        }

        function test_mp3ChoicesAsSeen(data) {
            setUp(data);
            var panel = create("qrc:/" + data.panel + ".qml", backdrop);
            var grab = grabImage(backdrop);
            // The brightest channel of a colour drawn at `at` of `item`,
            // as a share of the same channel of `drawn`.
            function seen(item, at, drawn) {
                var point = item.mapToItem(backdrop, at.x, at.y);
                var shown = grab.pixel(Math.round(point.x), Math.round(point.y));
                var channel = drawn.r >= drawn.g && drawn.r >= drawn.b ? "r" : drawn.g >= drawn.b ? "g" : "b";
                return shown[channel] / drawn[channel];
            }
            ["musik", "relax"].forEach(function (name) {
                var choice = findChild(panel, name);
                var share = seen(choice, Qt.point(8, choice.height / 2), choice.color);
                verify(Math.abs(share - data.choices) < 0.03, name + " seen at " + share + ", not " + data.choices);
            });
            var bracket = panel.bracket;
            var share = seen(bracket, Qt.point(1, bracket.height / 2), bracket.border.color);
            verify(Math.abs(share - data.bracket) < 0.03, "bracket seen at " + share + ", not " + data.bracket);
        }

        function test_bracketDuringASession_data() {
            return [
                {tag: "Music idle", panel: "Music", tanning: false},
                {tag: "Music session", panel: "Music", tanning: true},
                {tag: "T73Music idle", panel: "T73Music", tanning: false},
                {tag: "T73Music session", panel: "T73Music", tanning: true},
            ];
        }

        function test_bracketDuringASession(data) {
            audioHandler.put("source", 18);
            var bracket = create("qrc:/" + data.panel + ".qml").bracket;
            tanningHandler.tanning = data.tanning;
            compare(bracket.border.color, data.tanning ? colorHandler.borderInactiveHC : colorHandler.borderInactive);
        }

        function test_t73StudioBecomesWebradio() {
            var panel = create("qrc:/T73Music.qml");
            var studio = findChild(panel, "studio");
            compare(studio.text, "Studio");
            compare(studio.iconSourcePath, "qrc:/icons/t73innen/studio.svg");
            audioHandler.put("bcdPulseSelect", 2);
            compare(studio.text, "Webradio");
            compare(studio.iconSourcePath, "qrc:/icons/t73innen/webradio.svg");
        }

        function test_bluetoothHoldDisconnects_data() {
            return [
                {tag: "music", file: "qrc:/Music.qml"},
                {tag: "t73", file: "qrc:/T73Music.qml"},
            ];
        }

        function test_bluetoothHoldDisconnects(data) {
            var panel = create(data.file);
            var button = findChild(panel, "bluetooth");
            var hold = Waits.timerOf(button, 1000);
            mousePress(button);
            tryVerify(function () { return bluetoothHandler.journal().length > 0; }, 10000, "held");
            verify(!hold.running);
            mouseRelease(button);
            compare(bluetoothHandler.journal(), ["disconnect"]);
            compare(audioHandler.journal(), ["source=4"]);
        }

        function test_trackCaption_data() {
            return [
                {tag: "music", source: 18, mode: 2, caption: "Track"},
                {tag: "studio line", source: 1, mode: 0, caption: "Kanal"},
                {tag: "studio bcd", source: 1, mode: 1, caption: "Kanal"},
                {tag: "web radio", source: 1, mode: 2, caption: "Station"},
                {tag: "off", source: 0, mode: 2, caption: "Track"},
            ];
        }

        function test_trackCaption(data) {
            audioHandler.put("source", data.source);
            audioHandler.put("bcdPulseSelect", data.mode);
            var panel = create("qrc:/Music.qml");
            compare(panel.trackCaption.text, data.caption);
        }

        function test_titlesArePlainText_data() {
            return [
                {tag: "music", file: "qrc:/Music.qml"},
                {tag: "stelo", file: "qrc:/SteloMusic.qml"},
            ];
        }

        function test_titlesArePlainText(data) {
            audioHandler.put("trackName", "<i>Title</i>");
            var panel = create(data.file);
            compare(panel.track.text, "<i>Title</i>");
            compare(panel.track.textFormat, Text.PlainText);
        }

        function test_voice_data() {
            return [
                {tag: "on", selectable: true, half: 0.25, written: ["voiceControlEnabled=true"], opacity: 1},
                {tag: "off", selectable: true, half: 0.75, written: ["voiceControlEnabled=false"], opacity: 1},
                {tag: "not selectable", selectable: false, half: 0.25, written: [], opacity: 0.5},
            ];
        }

        function test_voice(data) {
            audioHandler.put("voiceSelectable", data.selectable);
            var panel = create("qrc:/Music.qml");
            compare(panel.voiceCaption.opacity, data.opacity);
            compare(panel.voice.opacity, data.opacity);
            compare(panel.voice.disabled, !data.selectable);
            mouseClick(panel.voice, panel.voice.width / 2, panel.voice.height * data.half);
            compare(audioHandler.journal(), data.written);
        }

        function test_steloChoices_data() {
            return [
                {tag: "off", source: 0, choices: 3, state: "selected0",
                 captions: ["Studio", "MP3", "Bluetooth"], clicks: [[1, "source=1"], [2, "source=18"], [3, "source=4"]]},
                {tag: "studio", source: 1, choices: 3, state: "selected1",
                 captions: ["Studio", "MP3", "Bluetooth"], clicks: [[1, "source=0"], [3, "source=4"]]},
                {tag: "bluetooth", source: 4, choices: 3, state: "selected3",
                 captions: ["Studio", "MP3", "Bluetooth"], clicks: [[3, "source=0"], [2, "source=18"]]},
                {tag: "music", source: 18, choices: 4, state: "selected2",
                 captions: ["Studio", "Musik", "Relax", "Bluetooth"],
                 clicks: [[2, "source=0"], [3, "source=34"], [4, "source=4"]]},
                {tag: "relax", source: 34, choices: 4, state: "selected3",
                 captions: ["Studio", "Musik", "Relax", "Bluetooth"], clicks: [[2, "source=18"], [1, "source=1"]]},
            ];
        }

        function test_steloChoices(data) {
            audioHandler.put("source", data.source);
            var panel = create("qrc:/SteloMusic.qml");
            var choice = panel.sourceChoice;
            compare(choice.choices, data.choices);
            compare(choice.state, data.state);
            var captions = [choice.captionChoice1, choice.captionChoice2, choice.captionChoice3, choice.captionChoice4];
            compare(captions.slice(0, data.choices), data.captions);
            data.clicks.forEach(function (click) {
                audioHandler.clearJournal();
                choice.choiceClicked(click[0] === data.state.charAt(8) * 1 ? 0 : click[0]);
                compare(audioHandler.journal(), [click[1]], "choice " + click[0]);
            });
        }

        function test_steloChoicesEnabled_data() {
            return [
                {tag: "three, none selectable", source: 0, flags: "", enabled: [false, false, false, false]},
                {tag: "three, bluetooth", source: 0, flags: "bt", enabled: [false, false, true, true]},
                {tag: "four, bluetooth not selectable", source: 18, flags: "mp3 studio",
                 enabled: [true, true, true, false]},
            ];
        }

        function test_steloChoicesEnabled(data) {
            setUp(data);
            var choice = create("qrc:/SteloMusic.qml").sourceChoice;
            compare([choice.choice1Enabled, choice.choice2Enabled, choice.choice3Enabled, choice.choice4Enabled],
                    data.enabled);
        }

        function test_steloLongClickDisconnects_data() {
            return [
                {tag: "three, bluetooth", source: 0, num: 3, journal: ["disconnect"]},
                {tag: "three, mp3", source: 0, num: 2, journal: []},
                {tag: "four, bluetooth", source: 18, num: 4, journal: ["disconnect"]},
                {tag: "four, relax", source: 18, num: 3, journal: []},
            ];
        }

        function test_steloLongClickDisconnects(data) {
            audioHandler.put("source", data.source);
            var choice = create("qrc:/SteloMusic.qml").sourceChoice;
            choice.choiceLongClicked(data.num);
            compare(bluetoothHandler.journal(), data.journal);
        }

        function test_steloTapOnSelectedMusicTurnsOff() {
            audioHandler.put("source", 18);
            var choice = create("qrc:/SteloMusic.qml").sourceChoice;
            var slot = choice.choiceHeight + 10;
            mouseClick(choice, choice.width / 2, slot + choice.choiceHeight / 2);
            compare(audioHandler.journal(), ["source=0"]);
        }

        function test_outerTiles_data() {
            return [
                {tag: "studio", source: 0, tile: "studio", active: false, usable: true, written: ["source=1"]},
                {tag: "studio chosen", source: 1, tile: "studio", active: true, usable: true, written: ["source=1"]},
                {tag: "mp3", source: 0, tile: "mp3", active: false, usable: true, written: ["source=18"]},
                {tag: "musik", source: 34, tile: "musik", active: false, usable: true, written: ["source=18"]},
                {tag: "relax", source: 18, tile: "relax", active: false, usable: true, written: ["source=34"]},
                {tag: "off", source: 18, tile: "off", active: false, usable: true, written: ["source=0"]},
                {tag: "off chosen", source: 0, tile: "off", active: true, usable: true, written: ["source=0"]},
                {tag: "off, nothing selectable", source: 0, flags: "", tile: "off", active: true, usable: false,
                 written: []},
                {tag: "mp3 not selectable", source: 0, flags: "studio bt", tile: "mp3", active: false,
                 usable: false, written: []},
                {tag: "studio not selectable", source: 0, flags: "mp3 bt", tile: "studio", active: false,
                 usable: false, written: []},
                {tag: "bluetooth not fitted", source: 0, fitted: false, tile: "bluetooth", active: false,
                 usable: false, written: []},
            ];
        }

        function test_outerTiles(data) {
            var panel = create("qrc:/AussenAudio.qml");
            setUp(data);
            var tile = findChild(panel, data.tile);
            verify(tile.visible);
            compare(tile.color, data.active ? colorHandler.baseActive : colorHandler.baseInactive);
            compare(tile.opacity, data.usable ? 1 : 0.5);
            mouseClick(tile);
            compare(audioHandler.journal(), data.written);
        }

        function test_outerMp3GivesWayToMusicAndRelax() {
            var panel = create("qrc:/AussenAudio.qml");
            verify(findChild(panel, "mp3").visible);
            verify(!findChild(panel, "musik").visible);
            audioHandler.put("source", 34);
            verify(!findChild(panel, "mp3").visible);
            verify(findChild(panel, "musik").visible);
            verify(findChild(panel, "relax").visible);
            compare(findChild(panel, "relax").color, colorHandler.baseActive);
        }

        function test_outerColoursDuringASession() {
            audioHandler.put("source", 1);
            var panel = create("qrc:/AussenAudio.qml");
            tanningHandler.tanning = true;
            compare(findChild(panel, "studio").color, colorHandler.baseActiveHC);
            compare(findChild(panel, "off").color, colorHandler.baseInactiveHC);
        }

        function test_outerBluetoothHold_data() {
            return [
                {tag: "released before the second", held: false, bluetooth: [], audio: ["source=4"]},
                {tag: "released after it", held: true, bluetooth: ["disconnect"], audio: ["source=4"]},
            ];
        }

        function test_outerBluetoothHold(data) {
            var panel = create("qrc:/AussenAudio.qml");
            var tile = findChild(panel, "bluetooth");
            var hold = Waits.timerOf(panel, 1000);
            mousePress(tile);
            verify(hold.running);
            if (data.held)
                tryVerify(function () { return !hold.running; }, 10000, "hold over");
            mouseRelease(tile);
            verify(!hold.running);
            compare(bluetoothHandler.journal(), data.bluetooth);
            compare(audioHandler.journal(), data.audio);
        }

        function test_outerBluetoothHoldCanceled() {
            var panel = create("qrc:/AussenAudio.qml");
            var tile = findChild(panel, "bluetooth");
            var hold = Waits.timerOf(panel, 1000);
            mousePress(tile);
            verify(hold.running);
            Waits.cancelTouch(this, tile, tile.touchArea);
            verify(!hold.running);
            compare(bluetoothHandler.journal(), []);
            compare(audioHandler.journal(), []);
        }

        function test_outerVoice_data() {
            return [
                {tag: "on", enabled: false, selectable: true, tile: "on", active: false, written: ["voiceControlEnabled=true"]},
                {tag: "off", enabled: true, selectable: true, tile: "off", active: false,
                 written: ["voiceControlEnabled=false"]},
                {tag: "off while disabled", enabled: false, selectable: true, tile: "off", active: true,
                 written: ["voiceControlEnabled=false"]},
                {tag: "not selectable", enabled: false, selectable: false, tile: "on", active: false, written: []},
            ];
        }

        function test_outerVoice(data) {
            audioHandler.put("voiceControlEnabled", data.enabled);
            audioHandler.put("voiceSelectable", data.selectable);
            var panel = create("qrc:/AussenVoice.qml");
            var tile = findChild(panel, data.tile);
            compare(tile.active, data.active);
            compare(tile.opacity, data.selectable ? 1 : 0.5);
            mouseClick(tile);
            compare(audioHandler.journal(), data.written);
        }
    }
}
