import QtQuick 2.15

// Every control writes through the audio handler and shows what centrald
// reports; the steppers set no bounds, centrald keeps what it allows.
// Web-radio stations are rows on this page until they are uploaded: every
// edit writes all rows and the channel count. A touched row is the one
// edited, whatever names or addresses other rows share.
AudioMenuForm {
    id: page

    // The station picker this page hands a row to; set by the service menu.
    property Item webradioPreselection
    property var stationRows: []
    property int rowCounter: 0
    property Item currentRow
    property Item pickerRow
    // The handler's index notifies nothing of its own: reading the stored
    // source makes the box ask again whenever centrald reports it.
    readonly property int standbySourceIndex: {
        audioHandler.standbySource;
        return audioHandler.getSourceIndex();
    }

    signal keyboardRequested(var callback, string text, int mode, bool webradio)
    signal playlistPanelRequested()

    function rebuildStations() {
        stationRows.forEach(function (row) { row.destroy(); });
        stationRows = [];
        if (!webradioMode)
            return;
        audioHandler.webradioList.forEach(function (entry) {
            var parts = entry.split(";");
            var name = parts[0];
            var url = parts.length > 1 ? parts[1] : "";
            if (name !== "" || url !== "")
                addStation(name, url);
        });
    }

    function addStation(name, url) {
        var component = Qt.createComponent("qrc:/WebradioComponent.qml");
        var row = component.createObject(stationColumn, {
            objectName: "webradio-" + rowCounter,
            webradioName: name,
            webradioUrl: url,
        });
        if (row === null) {
            console.log("creation error: " + component.errorString());
            return;
        }
        rowCounter += 1;
        row.deleted.connect(function () {
            stationRows = stationRows.filter(function (other) { return other !== row; });
            writeStations();
        });
        row.changeName.connect(function () {
            currentRow = row;
            keyboardRequested(function (text) { editCurrent("webradioName", text); }, row.webradioName, 0, false);
        });
        row.changeUrl.connect(function () {
            currentRow = row;
            keyboardRequested(function (text) { editCurrent("webradioUrl", text); }, row.webradioUrl, 0, true);
        });
        row.preselection.connect(function () {
            pickerRow = row;
            webradioPreselection.visible = true;
            page.visible = false;
        });
        stationRows = stationRows.concat([row]);
    }

    // The row may have been rebuilt away while the keyboard was open.
    function editCurrent(field, text) {
        if (currentRow === null)
            return;
        currentRow[field] = text;
        writeStations();
    }

    function writeStations() {
        audioHandler.webradioList = stationRows.map(function (row) {
            return row.webradioName + ";" + row.webradioUrl;
        });
        audioHandler.channelCount = stationRows.length;
    }

    Component.onCompleted: {
        if (studioModeCombo.currentIndex === audioHandler.STUDIOMODE_WEBRADIO)
            rebuildStations();
    }

    Connections {
        target: audioHandler
        function onWebradioListChanged() { page.rebuildStations(); }
        function onBcdPulseSelectChanged() { page.rebuildStations(); }
    }

    Connections {
        target: page.webradioPreselection
        function onWebradioPreselectionFinished(name, url) {
            if (page.pickerRow === null)
                return;
            page.pickerRow.webradioName = name;
            page.pickerRow.webradioUrl = url;
            page.writeStations();
        }
    }

    addButton.onClicked: if (stationRows.length < 8) addStation("", "")

    bluetoothSwitch.onClicked: audioHandler.bluetoothSelectable = !audioHandler.bluetoothSelectable
    mp3Switch.onClicked: audioHandler.mp3Selectable = !audioHandler.mp3Selectable
    studioSwitch.onClicked: audioHandler.studioSelectable = !audioHandler.studioSelectable
    webradioSwitch.onClicked: audioHandler.webradioSelectable = !audioHandler.webradioSelectable
    voiceSwitch.onClicked: audioHandler.voiceSelectable = !audioHandler.voiceSelectable
    standbySwitch.onClicked: audioHandler.standbyMusic = !audioHandler.standbyMusic
    autoAdjustSwitch.onClicked: audioHandler.autoAdjVol = !audioHandler.autoAdjVol

    studioModeCombo.onActivated: audioHandler.bcdPulseSelect = index
    channelCombo.onActivated: audioHandler.channelCount = [2, 4, 8][index]
    voiceLanguageCombo.onActivated: audioHandler.voiceLang = index
    standbySourceCombo.shownIndex: standbySourceIndex
    standbySourceCombo.onActivated: audioHandler.convertStandbySource(index)

    playlistArea.onClicked: playlistPanelRequested()
    studioTestButton.onClicked: audioHandler.testStudioMusic()

    tanningStepper.onMinusClicked: audioHandler.tanningVol -= 1
    tanningStepper.onPlusClicked: audioHandler.tanningVol += 1
    standbyStepper.onMinusClicked: audioHandler.standbyVol -= 1
    standbyStepper.onPlusClicked: audioHandler.standbyVol += 1
    standbyMaxStepper.onMinusClicked: audioHandler.standbyVolMax -= 1
    standbyMaxStepper.onPlusClicked: audioHandler.standbyVolMax += 1
    maxStepper.onMinusClicked: audioHandler.maxVol -= 1
    maxStepper.onPlusClicked: audioHandler.maxVol += 1
    videoStandbyStepper.onMinusClicked: audioHandler.videoStandbyVol -= 1
    videoStandbyStepper.onPlusClicked: audioHandler.videoStandbyVol += 1
    videoFanStepper.onMinusClicked: audioHandler.videoFanVol -= 1
    videoFanStepper.onPlusClicked: audioHandler.videoFanVol += 1
    bassStepper.onMinusClicked: audioHandler.equalizerBass -= 1
    bassStepper.onPlusClicked: audioHandler.equalizerBass += 1
    midsStepper.onMinusClicked: audioHandler.equalizerMids -= 1
    midsStepper.onPlusClicked: audioHandler.equalizerMids += 1
    highsStepper.onMinusClicked: audioHandler.equalizerHighs -= 1
    highsStepper.onPlusClicked: audioHandler.equalizerHighs += 1
    voiceGainStepper.onMinusClicked: audioHandler.voiceVolAdj -= 1
    voiceGainStepper.onPlusClicked: audioHandler.voiceVolAdj += 1
    studioGainStepper.onMinusClicked: audioHandler.studioVolAdj -= 1
    studioGainStepper.onPlusClicked: audioHandler.studioVolAdj += 1
    webradioGainStepper.onMinusClicked: audioHandler.webradioVolAdj -= 1
    webradioGainStepper.onPlusClicked: audioHandler.webradioVolAdj += 1
    mp3GainStepper.onMinusClicked: audioHandler.mp3VolAdj -= 1
    mp3GainStepper.onPlusClicked: audioHandler.mp3VolAdj += 1
    bluetoothGainStepper.onMinusClicked: audioHandler.bluetoothVolAdj -= 1
    bluetoothGainStepper.onPlusClicked: audioHandler.bluetoothVolAdj += 1
}
