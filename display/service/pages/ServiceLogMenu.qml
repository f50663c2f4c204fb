import QtQuick 2.15

// Fills its rows from the user log's JSON lines whenever they change; a line
// that does not parse becomes a row that says so, and the others stay.
ServiceLogMenuForm {
    id: page

    readonly property string unreadable: qsTr("Eintrag nicht lesbar")

    // A member that is not a text keeps the row's default for it.
    function member(entry, key, fallback) {
        return entry !== null && typeof entry === "object" && typeof entry[key] === "string" ? entry[key] : fallback;
    }

    function fillModel(logJsons) {
        logModel.clear();
        for (var i = 0; i < logJsons.length; i++) {
            var entry = null;
            var parsed = true;
            try {
                entry = JSON.parse(logJsons[i]);
            } catch (error) {
                parsed = false;
                console.warn("unreadable log line " + (i + 1));
            }
            logModel.append({
                dateString: member(entry, "date", "---"),
                levelString: member(entry, "level", "unknown"),
                messageString: parsed ? member(entry, "msg", "-") : unreadable,
                last: i === logJsons.length - 1
            });
        }
        scrollDown();
    }

    function scrollDown() {
        serviceLogListView.positionViewAtEnd();
        serviceLogListView.currentIndex = logModel.count - 1;
    }

    Connections {
        target: statusMenuHandler
        function onUserlogJsonsChanged(logJsons) { page.fillModel(logJsons); }
    }
}
