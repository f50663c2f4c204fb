import QtQuick 2.15
import QtTest 1.15

Item {
    id: host
    width: 800
    height: 1400

    TestCase {
        name: "AudioPlaylist"
        when: windowShown

        function init() {
            audioHandler.put("playlistMusic", []);
            audioHandler.put("playlistRelax", []);
            audioHandler.put("usbFileList", []);
            audioHandler.clearJournal();
        }

        function create() {
            var component = Qt.createComponent("qrc:/AudioPlaylist.qml");
            compare(component.status, Component.Ready, component.errorString());
            var page = createTemporaryObject(component, host, {width: host.width, height: host.height});
            verify(page !== null);
            return page;
        }

        function rowsOf(page, prefix, count) {
            var rows = [];
            for (var i = 0; i < count; i++) {
                var row = findChild(page, prefix + i);
                verify(row !== null, prefix + i);
                rows.push({name: row.filename, num: row.num, first: row.first, last: row.last});
            }
            verify(findChild(page, prefix + count) === null, "no row " + prefix + count);
            return rows;
        }

        function test_rowsNamedAndFlagged_data() {
            return [
                {tag: "music", key: "playlistMusic", prefix: "playmusic-", box: "music"},
                {tag: "relax", key: "playlistRelax", prefix: "playrelax-", box: "relax"},
            ];
        }

        function test_rowsNamedAndFlagged(data) {
            var page = create();
            audioHandler.put(data.key, ["a.mp3", "", "b.mp3", "<c>.mp3"]);
            compare(rowsOf(page, data.prefix, 3), [
                {name: "a.mp3", num: 0, first: true, last: false},
                {name: "b.mp3", num: 1, first: false, last: false},
                {name: "<c>.mp3", num: 2, first: false, last: true},
            ]);
            compare(findChild(page, data.box).height, 180);
            // Rebuilt from the new list.
            audioHandler.put(data.key, ["x.mp3"]);
            compare(rowsOf(page, data.prefix, 1), [{name: "x.mp3", num: 0, first: true, last: true}]);
            compare(findChild(page, data.box).height, 60);
        }

        function test_hintsWhenEmpty() {
            var page = create();
            var hints = [findChild(page.music, "hint"), findChild(page.relax, "hint"), findChild(page, "usbHint")];
            compare(hints.map(function (hint) { return hint.visible; }), [true, true, true]);
            compare(hints.map(function (hint) { return hint.text; }), [
                "Keine Dateien in Musik Playlist vorhanden. Voreinstellung wird verwendet.",
                "Keine Dateien in Relax Playlist vorhanden. Voreinstellung wird verwendet.",
                "USB-Stick einstecken, um neue Dateien hinzuzufügen.",
            ]);
            verify(!findChild(page, "usbCaptions").visible);
            audioHandler.put("playlistMusic", ["a.mp3"]);
            audioHandler.put("usbFileList", ["u.mp3", "v.mp3"]);
            verify(!findChild(page.music, "hint").visible);
            verify(!findChild(page, "usbHint").visible);
            verify(findChild(page, "usbCaptions").visible);
            compare(findChild(page, "usb").height, 185 + 2 * 56);
        }

        function test_rowActionsAskCentrald_data() {
            return [
                {tag: "music up", key: "playlistMusic", row: "playmusic-1", button: "upButton",
                 call: "playlistMusicMoveUp(b.mp3)"},
                {tag: "music down", key: "playlistMusic", row: "playmusic-0", button: "downButton",
                 call: "playlistMusicMoveDown(a.mp3)"},
                {tag: "music delete", key: "playlistMusic", row: "playmusic-1", button: "deleteButton",
                 call: "playlistMusicDelete(b.mp3)"},
                {tag: "relax up", key: "playlistRelax", row: "playrelax-1", button: "upButton",
                 call: "playlistRelaxMoveUp(b.mp3)"},
                {tag: "relax down", key: "playlistRelax", row: "playrelax-0", button: "downButton",
                 call: "playlistRelaxMoveDown(a.mp3)"},
                {tag: "relax delete", key: "playlistRelax", row: "playrelax-0", button: "deleteButton",
                 call: "playlistRelaxDelete(a.mp3)"},
                {tag: "usb to music", key: "usbFileList", row: "usbaudiofile-1", button: "startAddButton",
                 call: "playlistMusicAdd(b.mp3)"},
                {tag: "usb to relax", key: "usbFileList", row: "usbaudiofile-0", button: "endAddButton",
                 call: "playlistRelaxAdd(a.mp3)"},
            ];
        }

        function test_rowActionsAskCentrald(data) {
            var page = create();
            audioHandler.put(data.key, ["a.mp3", "b.mp3"]);
            var row = findChild(page, data.row);
            waitForRendering(row);
            mouseClick(row[data.button]);
            compare(audioHandler.journal(), [data.call]);
        }
    }
}
