import QtQuick 2.15

// A row's add buttons name its file.
UsbFileBoxForm {
    id: box

    signal startRequested(string filename)
    signal endRequested(string filename)

    rows.onItemAdded: {
        item.startPlaylistAdd.connect(function () { box.startRequested(item.filename); });
        item.endPlaylistAdd.connect(function () { box.endRequested(item.filename); });
    }
}
