import QtQuick 2.15
import QtTest 1.15

Item {
    id: host
    width: 800
    height: 400

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "AudioRows"
        when: windowShown

        function createRow(file, properties) {
            var component = Qt.createComponent(file);
            compare(component.status, Component.Ready, component.errorString());
            var row = createTemporaryObject(component, host, properties);
            verify(row !== null);
            row.width = host.width;
            return row;
        }

        function spyOn(row, signalName) {
            return createTemporaryObject(spyComponent, host, {target: row, signalName: signalName});
        }

        function test_playlistEntryShowsItsParts_data() {
            return [
                {tag: "first deletable", num: 0, first: true, last: false, deletable: true,
                 divider: false, up: false, down: true, del: true},
                {tag: "middle deletable", num: 2, first: false, last: false, deletable: true,
                 divider: true, up: true, down: true, del: true},
                {tag: "last deletable", num: 3, first: false, last: true, deletable: true,
                 divider: true, up: true, down: false, del: true},
                {tag: "only entry", num: 0, first: true, last: true, deletable: true,
                 divider: false, up: false, down: false, del: true},
                {tag: "built-in entry", num: 1, first: false, last: false, deletable: false,
                 divider: true, up: false, down: false, del: false},
            ];
        }

        function test_playlistEntryShowsItsParts(data) {
            var row = createRow("qrc:/PlaylistEntry.qml",
                                {objectName: "entry", filename: "track.mp3", num: data.num,
                                 first: data.first, last: data.last, deletable: data.deletable});
            compare(findChild(row, "divider").visible, data.divider);
            compare(row.upButton.visible, data.up);
            compare(row.downButton.visible, data.down);
            compare(row.deleteButton.visible, data.del);
            compare(findChild(row, "caption").text, "track.mp3");
            compare(findChild(row, "fileIcon").source, "qrc:/icons/servicemenu/video_deaktiv.svg");
            compare(findChild(row, "upImage").source, "qrc:/icons/servicemenu/oben.svg");
            compare(findChild(row, "downImage").source, "qrc:/icons/servicemenu/unten.svg");
            compare(findChild(row, "deleteImage").source, "qrc:/icons/servicemenu/korb.svg");
        }

        function test_playlistEntryDefaultsToDeletable() {
            var row = createRow("qrc:/PlaylistEntry.qml", {});
            compare(row.deletable, true);
        }

        function test_playlistEntryButtonsEmitTheRowName_data() {
            return [
                {tag: "up", button: "upButton", signalName: "upPressed"},
                {tag: "down", button: "downButton", signalName: "downPressed"},
                {tag: "delete", button: "deleteButton", signalName: "deleted"},
            ];
        }

        function test_playlistEntryButtonsEmitTheRowName(data) {
            var row = createRow("qrc:/PlaylistEntry.qml",
                                {objectName: "music-3", filename: "a.mp3", num: 3});
            var spies = {};
            ["upPressed", "downPressed", "deleted"].forEach(function (name) { spies[name] = spyOn(row, name); });
            waitForRendering(row);
            mouseClick(row[data.button]);
            for (var name in spies)
                compare(spies[name].count, name === data.signalName ? 1 : 0, name);
            compare(spies[data.signalName].signalArguments[0][0], "music-3");
        }

        function test_usbFileButtons_data() {
            return [
                {tag: "left adds to the start list", button: "startAddButton", signalName: "startPlaylistAdd"},
                {tag: "right adds to the end list", button: "endAddButton", signalName: "endPlaylistAdd"},
            ];
        }

        function test_usbFileButtons(data) {
            var row = createRow("qrc:/UsbFile.qml", {objectName: "usbfile-1", filename: "song.mp3"});
            var start = spyOn(row, "startPlaylistAdd");
            var end = spyOn(row, "endPlaylistAdd");
            waitForRendering(row);
            mouseClick(row[data.button]);
            compare(start.count + end.count, 1);
            var spy = data.signalName === "startPlaylistAdd" ? start : end;
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "usbfile-1");
        }

        // Names come from outside: markup in them is shown as typed.
        function test_namesStayPlain_data() {
            return [
                {tag: "playlist entry", file: "qrc:/PlaylistEntry.qml"},
                {tag: "usb file", file: "qrc:/UsbFile.qml"},
            ];
        }

        function test_namesStayPlain(data) {
            var name = "<b>Sonne</b> &amp; <i>Meer</i>.mp3";
            var row = createRow(data.file, {objectName: "row-0", filename: name});
            var caption = findChild(row, "caption");
            compare(caption.textFormat, Text.PlainText);
            compare(caption.text, name);
        }

        function test_usbFileLayout() {
            var row = createRow("qrc:/UsbFile.qml", {objectName: "usbfile-0", filename: "song.mp3"});
            verify(findChild(row, "divider").visible);
            compare(findChild(row, "caption").text, "song.mp3");
            compare(findChild(row, "fileIcon").source, "qrc:/icons/servicemenu/video_deaktiv.svg");
            compare(findChild(row, "startImage").source, "qrc:/icons/servicemenu/plus_add.svg");
            compare(findChild(row, "endImage").source, "qrc:/icons/servicemenu/plus_add.svg");
            var startX = row.startAddButton.mapToItem(row, 0, 0).x;
            var endX = row.endAddButton.mapToItem(row, 0, 0).x;
            verify(endX > startX, "end button right of the start button");
            verify(startX > findChild(row, "caption").x, "buttons right of the caption");
        }
    }
}
