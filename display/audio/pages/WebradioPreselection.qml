import QtQuick 2.15

// Countries first, then the stations of the chosen one. A touched station is
// taken with its own address, also where a country lists a name twice.
WebradioPreselectionForm {
    id: picker

    // The audio page this picker returns to; set by the service menu.
    property Item audioMenu
    readonly property var directory: parse(audioHandler.webradioStationJson)
    property string country

    signal webradioPreselectionFinished(string name, string url)

    // A directory that is not the expected object offers nothing.
    function parse(text) {
        try {
            var parsed = JSON.parse(text || "{}");
            return parsed !== null && typeof parsed === "object" && !Array.isArray(parsed) ? parsed : {};
        } catch (error) {
            return {};
        }
    }

    function stations() {
        var list = directory[country];
        return Array.isArray(list) ? list : [];
    }

    function returnToAudioMenu() {
        audioMenu.visible = true;
        picker.visible = false;
    }

    names: country === "" ? Object.keys(directory)
                          : stations().map(function (station) { return String(station.name); })
    onDirectoryChanged: country = ""

    rows.onItemAdded: item.touchArea.clicked.connect(function () {
        if (picker.country === "") {
            picker.country = picker.names[index];
            return;
        }
        var station = picker.stations()[index];
        picker.returnToAudioMenu();
        picker.country = "";
        picker.webradioPreselectionFinished(String(station.name), station.url === undefined ? "" : String(station.url));
    })

    backButton.onClicked: {
        if (country === "")
            returnToAudioMenu();
        else
            country = "";
    }
}
