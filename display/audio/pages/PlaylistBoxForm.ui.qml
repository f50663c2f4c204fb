import QtQuick 2.15

// One playlist's rows, 60 high each, or the hint while it is empty.
Column {
    id: form

    property var names: []
    property string prefix
    property string hint
    property alias rows: rows

    width: parent ? parent.width : 720
    height: Math.max(60, rows.count * 60)

    Text {
        objectName: "hint"
        visible: rows.count === 0
        width: form.width
        height: 60
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.family: "Futura Bk BT"
        font.pixelSize: 20
        color: "#444748"
        text: form.hint
    }

    Repeater {
        id: rows
        model: form.names.filter(function (name) { return name !== ""; })

        PlaylistEntry {
            objectName: form.prefix + index
            width: form.width
            height: 60
            filename: modelData
            num: index
            first: index === 0
            last: index === rows.count - 1
        }
    }
}
