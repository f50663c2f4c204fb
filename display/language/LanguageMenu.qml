import QtQuick 2.15

// Writes the chosen languages; a new display language, from here or from
// elsewhere, is installed as soon as centrald reports it back.
LanguageMenuForm {
    id: page

    // Each write can fail on its own; the others still go out. The boxes
    // show what the handlers hold, a refused choice included.
    function writeLanguages(index, writers) {
        writers.forEach(function (writer) {
            try {
                writer(index);
            } catch (error) {
                console.warn(error.message);
            }
        });
    }

    function writeDisplay(index) { languageHandler.language = index; }
    function writeVoice(index) { audioHandler.voiceLang = index; }
    function writeVideo(index) { videoMenuHandler.videoLang = index; }

    optionsArea.onClicked: moreOptions = !moreOptions
    allLanguageComboBox.onActivated: writeLanguages(index, [writeDisplay, writeVoice, writeVideo])
    languageComboBox.onActivated: writeLanguages(index, [writeDisplay])
    voiceLangComboBox.onActivated: writeLanguages(index, [writeVoice])
    videoLangComboBox.onActivated: writeLanguages(index, [writeVideo])

    Connections {
        target: languageHandler
        function onLanguageChanged() { languageHandler.applyLanguage(); }
    }
}
