import QtQuick 2.15
import QtTest 1.15
import "../../../theme/widgets/tests/waits.js" as Waits

Item {
    id: host
    width: 900
    height: 400

    TestCase {
        name: "MusicControls"
        when: windowShown

        function init() {
            audioHandler.put("volume", 0);
            audioHandler.put("playing", false);
            audioHandler.put("maxVol", 10);
            audioHandler.put("standbyVolMax", 10);
            audioHandler.put("trackName", "");
            tanningHandler.tanning = false;
            tanningHandler.prePostTanning = false;
            tanningHandler.postTanning = false;
            audioHandler.clearJournal();
        }

        function create(file) {
            var component = Qt.createComponent(file);
            compare(component.status, Component.Ready, component.errorString());
            var item = createTemporaryObject(component, host, {width: 860, height: 130});
            verify(item !== null);
            waitForRendering(item);
            return item;
        }

        function debounceOf(item) {
            var timer = Waits.timerOf(item, 120);
            verify(timer !== null, "debounce timer");
            return timer;
        }

        function test_sliderShowsTheShareOfTheAllowedVolume_data() {
            return [
                {tag: "session, max 8, volume 4", tanning: true, prePost: false, post: false,
                 maxVol: 8, standbyMax: 10, volume: 4, shown: 0.5},
                {tag: "standby max 4, volume 4", tanning: false, prePost: false, post: false,
                 maxVol: 8, standbyMax: 4, volume: 4, shown: 1},
                {tag: "before or after the session", tanning: false, prePost: true, post: false,
                 maxVol: 8, standbyMax: 4, volume: 2, shown: 0.25},
                {tag: "after the session", tanning: false, prePost: false, post: true,
                 maxVol: 8, standbyMax: 4, volume: 6, shown: 0.75},
                {tag: "no volume allowed", tanning: true, prePost: false, post: false,
                 maxVol: 0, standbyMax: 4, volume: 3, shown: 0},
                {tag: "no standby volume allowed", tanning: false, prePost: false, post: false,
                 maxVol: 8, standbyMax: 0, volume: 0, shown: 0},
            ];
        }

        function test_sliderShowsTheShareOfTheAllowedVolume(data) {
            audioHandler.put("maxVol", data.maxVol);
            audioHandler.put("standbyVolMax", data.standbyMax);
            audioHandler.put("volume", data.volume);
            tanningHandler.tanning = data.tanning;
            tanningHandler.prePostTanning = data.prePost;
            tanningHandler.postTanning = data.post;
            var controls = create("qrc:/MusicControls.qml");
            compare(controls.slider.value, data.shown);
        }

        function test_sliderWritesTheRoundedVolume_data() {
            return [
                {tag: "a third of 8", standbyMax: 8, at: 1 / 3, written: "volume=3"},
                {tag: "the right end of 10", standbyMax: 10, at: 1, written: "volume=10"},
                {tag: "the left end", standbyMax: 10, at: 0, written: "volume=0"},
            ];
        }

        function test_sliderWritesTheRoundedVolume(data) {
            audioHandler.put("standbyVolMax", data.standbyMax);
            var controls = create("qrc:/MusicControls.qml");
            var slider = controls.slider;
            mouseClick(slider, 12 + data.at * (slider.width - 24), slider.height / 2);
            compare(audioHandler.journal(), [data.written]);
        }

        function test_speakersStepWithoutBounds_data() {
            return [
                {tag: "softer", button: "softer", volume: 5, written: "volume=4"},
                {tag: "louder", button: "louder", volume: 5, written: "volume=6"},
                {tag: "louder at the maximum", button: "louder", volume: 10, written: "volume=11"},
            ];
        }

        function test_speakersStepWithoutBounds(data) {
            audioHandler.put("volume", data.volume);
            var controls = create("qrc:/MusicControls.qml");
            var button = findChild(controls, data.button);
            mouseClick(button);
            mouseClick(button);
            compare(audioHandler.journal(), [data.written, data.written]);
        }

        function test_titleIsPlainText() {
            audioHandler.put("trackName", "<b>Song</b> &amp; more");
            var controls = create("qrc:/MusicControls.qml");
            compare(controls.title.text, "<b>Song</b> &amp; more");
            compare(controls.title.textFormat, Text.PlainText);
        }

        function test_transportAsksOnceWhileTheTimerRuns_data() {
            return [
                {tag: "back", button: "back", request: "requestPrevTrack"},
                {tag: "play", button: "play", request: "playing=true"},
                {tag: "next", button: "next", request: "requestNextTrack"},
            ];
        }

        function test_transportAsksOnceWhileTheTimerRuns(data) {
            var controls = create("qrc:/MusicControls.qml");
            var debounce = debounceOf(controls);
            var button = findChild(controls, data.button);
            mouseClick(button);
            verify(debounce.running);
            mouseClick(button);
            mouseClick(button);
            compare(audioHandler.journal(), [data.request]);
            tryVerify(function () { return !debounce.running; }, 10000, "debounce over");
            mouseClick(button);
            compare(audioHandler.journal(), [data.request, data.request]);
        }

        function test_playImageFollowsThePlayingState() {
            var controls = create("qrc:/MusicControls.qml");
            var play = findChild(controls, "play");
            compare(play.source, "qrc:/icons/innen_hor/play_innen_hor_white.svg");
            audioHandler.put("playing", true);
            compare(play.source, "qrc:/icons/innen_hor/pause_innen_hor_white.svg");
        }
    }

    TestCase {
        name: "TrackSelection"
        when: windowShown

        function init() {
            audioHandler.put("playing", false);
            audioHandler.clearJournal();
        }

        function create() {
            var component = Qt.createComponent("qrc:/TrackSelection.qml");
            compare(component.status, Component.Ready, component.errorString());
            var item = createTemporaryObject(component, host, {width: 260, height: 110});
            verify(item !== null);
            waitForRendering(item);
            return item;
        }

        function test_halvesAskOncePerTimer_data() {
            return [
                {tag: "plus", half: "plus", x: 240, request: "requestNextTrack"},
                {tag: "minus", half: "minus", x: 20, request: "requestPrevTrack"},
                {tag: "centre", half: "centre", x: 130, request: "playing=true"},
            ];
        }

        function test_halvesAskOncePerTimer(data) {
            var selection = create();
            var debounce = Waits.timerOf(selection, 120);
            mouseClick(selection, data.x, 55);
            verify(debounce.running);
            mouseClick(selection, data.x, 55);
            compare(audioHandler.journal(), [data.request]);
            tryVerify(function () { return !debounce.running; }, 10000, "debounce over");
            mouseClick(selection, data.x, 55);
            compare(audioHandler.journal(), [data.request, data.request]);
        }

        function test_halfLitWhilePressed() {
            var selection = create();
            mousePress(selection, 240, 55);
            verify(selection.pressedPlus);
            compare(findChild(selection, "plus").color, colorHandler.baseActive);
            mouseRelease(selection, 240, 55);
            verify(!selection.pressedPlus);
            compare(findChild(selection, "plus").color, colorHandler.baseInactive);
        }

        function test_centreShowsPauseWhilePlaying() {
            var selection = create();
            var image = findChild(selection, "centreImage");
            compare(image.source, "qrc:/icons/innen_hor/play_innen_hor_white.svg");
            audioHandler.put("playing", true);
            compare(image.source, "qrc:/icons/innen_hor/pause_innen_hor_white.svg");
        }
    }
}
