import QtQuick 2.15

// Writes the chosen languages; a new display language, from here or from
// elsewhere, is installed as soon as centrald reports it back.
LanguageMenuForm {
    id: page

    // Each write can fail on its own; the others still go out. A box shows
    // what the handlers hold: after a refused write it follows them again
    // instead of keeping the choice.
    function writeLanguages(box, shown, index, writers) {
        var failed = false;
        writers.forEach(function (writer) {
            try {
                writer(index);
            } catch (error) {
                failed = true;
                console.warn(error.message);
            }
        });
        if (failed)
            box.currentIndex = Qt.binding(shown);
    }

    function writeDisplay(index) { languageHandler.language = index; }
    function writeVoice(index) { audioHandler.voiceLang = index; }
    function writeVideo(index) { videoMenuHandler.videoLang = index; }

    optionsArea.onClicked: moreOptions = !moreOptions
    allLanguageComboBox.onActivated: writeLanguages(allLanguageComboBox, function () { return page.allLanguageIndex; },
                                                    index, [writeDisplay, writeVoice, writeVideo])
    languageComboBox.onActivated: writeLanguages(languageComboBox, function () { return languageHandler.language; },
                                                 index, [writeDisplay])
    voiceLangComboBox.onActivated: writeLanguages(voiceLangComboBox, function () { return audioHandler.voiceLang; },
                                                  index, [writeVoice])
    videoLangComboBox.onActivated: writeLanguages(videoLangComboBox, function () { return videoMenuHandler.videoLang; },
                                                  index, [writeVideo])

    Connections {
        target: languageHandler
        function onLanguageChanged() { languageHandler.applyLanguage(); }
    }
}
