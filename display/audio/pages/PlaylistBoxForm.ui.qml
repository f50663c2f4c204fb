import QtQuick 2.15

// One playlist's rows, 60 high each, or the hint while it is empty. Entries
// named with the built-in prefix can be neither deleted nor moved, and no
// entry moves above one of them.
Column {
    id: form

    property var names: []
    property string prefix
    property string hint
    property string builtInPrefix
    readonly property var entries: names.filter(function (name) { return name !== ""; })
    property alias rows: rows

    width: parent ? parent.width : 720
    height: hint === "" ? rows.count * 60 : Math.max(60, rows.count * 60)

    Text {
        objectName: "hint"
        visible: rows.count === 0 && form.hint !== ""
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
        model: form.entries

        PlaylistEntry {
            objectName: form.prefix + index
            width: form.width
            height: 60
            filename: modelData
            num: index
            deletable: form.builtInPrefix === "" || modelData.indexOf(form.builtInPrefix) !== 0
            first: index === 0 || (form.builtInPrefix !== "" && form.entries[index - 1].indexOf(form.builtInPrefix) === 0)
            last: index === rows.count - 1
        }
    }
}
