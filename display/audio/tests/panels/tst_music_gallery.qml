import QtQuick 2.15
import QtTest 1.15

// Grabs every music panel at its configuration's panel size, idle and
// during a session with music playing, and the playlist page empty and
// filled, into the build directory.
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
                {name: "SteloMusic", width: 600, height: 874},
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
            backdrop.width = data.panel.width;
            backdrop.height = data.panel.height;
            var component = Qt.createComponent("qrc:/" + data.panel.name + ".qml");
            compare(component.status, Component.Ready, component.errorString());
            var panel = createTemporaryObject(component, backdrop,
                                              {width: data.panel.width, height: data.panel.height});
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
