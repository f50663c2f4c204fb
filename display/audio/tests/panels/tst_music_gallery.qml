import QtQuick 2.15
import QtTest 1.15

// Grabs every music panel at its configuration's panel size, idle and
// during a session with music playing, and the playlist page empty and
// filled, the audio page with and without web radio and both levels of the
// station picker, into the build directory.
Rectangle {
    id: backdrop

    readonly property bool highContrast: tanningHandler.tanning

    width: 880
    height: 874
    gradient: Gradient {
        GradientStop { position: 0; color: backdrop.highContrast ? colorHandler.bgGradient1HC : colorHandler.bgGradient1 }
        GradientStop { position: 1; color: backdrop.highContrast ? colorHandler.bgGradient2HC : colorHandler.bgGradient2 }
    }

    TestCase {
        name: "MusicGallery"
        when: windowShown

        function test_grab_data() {
            var panels = [
                {name: "Music", width: 684, height: 600},
                {name: "T73Music", width: 880, height: 800},
                {name: "SteloMusic", width: 450, height: 1024},
                {name: "AussenAudio", width: 880, height: 800},
                {name: "AussenVoice", width: 880, height: 800},
            ];
            var cases = [];
            panels.forEach(function (panel) {
                cases.push({tag: panel.name + "-idle", panel: panel, session: false});
                cases.push({tag: panel.name + "-session", panel: panel, session: true});
            });
            var playlist = {name: "AudioPlaylist", width: 880, height: 874};
            cases.push({tag: "AudioPlaylist-empty", panel: playlist, session: false});
            cases.push({tag: "AudioPlaylist-filled", panel: playlist, session: false, filled: true});
            var page = {name: "AudioMenu", width: 880, height: 874};
            cases.push({tag: "AudioMenu-webradio", panel: page, session: false,
                        shown: {available: 3, webradioSelectable: true, bcdPulseSelect: 2,
                                webradioList: ["Radio <Eins>;http://eins.example/stream", "Zwei;http://zwei.example"]}});
            cases.push({tag: "AudioMenu-plain", panel: page, session: false,
                        shown: {available: 1, webradioSelectable: false, bcdPulseSelect: 0, webradioList: []}});
            var picker = {name: "WebradioPreselection", width: 880, height: 874};
            var directory = {webradioStationJson: JSON.stringify({"Deutschland": [{name: "Eins", url: "http://eins"}],
                                                                  "Österreich": [{name: "<Drei>", url: "http://drei"}]})};
            cases.push({tag: "WebradioPreselection-countries", panel: picker, session: false, shown: directory});
            cases.push({tag: "WebradioPreselection-stations", panel: picker, session: false, shown: directory,
                        country: 1});
            return cases;
        }

        function test_grab(data) {
            tanningHandler.tanning = data.session;
            tanningHandler.prePostTanning = false;
            tanningHandler.postTanning = false;
            audioHandler.put("source", data.session ? 18 : 0);
            audioHandler.put("playing", data.session);
            audioHandler.put("volume", data.session ? 6 : 3);
            audioHandler.put("voiceControlEnabled", data.session);
            audioHandler.put("trackName", data.session ? "<b>Sunrise</b> & Sea" : "");
            var files = data.filled ? ["Sunrise.mp3", "<Sea>.mp3", "Waves.mp3"] : [];
            audioHandler.put("playlistMusic", files);
            audioHandler.put("playlistRelax", files.slice(1));
            audioHandler.put("usbFileList", files.slice(2));
            for (var name in data.shown || {})
                audioHandler.put(name, data.shown[name]);
            backdrop.width = data.panel.width;
            backdrop.height = data.panel.height;
            var component = Qt.createComponent("qrc:/" + data.panel.name + ".qml");
            compare(component.status, Component.Ready, component.errorString());
            var panel = createTemporaryObject(component, backdrop,
                                              {width: data.panel.width, height: data.panel.height});
            if (data.country !== undefined) {
                waitForRendering(panel);
                mouseClick(findChild(panel, "directoryRow-" + data.country));
            }
            wait(400);
            var path = galleryDir + "/" + data.tag + ".png";
            grabImage(backdrop).save(path);
            console.log("gallery: " + path);
        }

        function cleanupTestCase() {
            tanningHandler.tanning = false;
        }
    }
}
