import QtQuick 2.15

// Rebuilt from the list on every change; a row's buttons name its file.
PlaylistBoxForm {
    id: box

    signal deleteRequested(string filename)
    signal upRequested(string filename)
    signal downRequested(string filename)

    rows.onItemAdded: {
        item.deleted.connect(function () { box.deleteRequested(item.filename); });
        item.upPressed.connect(function () { box.upRequested(item.filename); });
        item.downPressed.connect(function () { box.downRequested(item.filename); });
    }
}
