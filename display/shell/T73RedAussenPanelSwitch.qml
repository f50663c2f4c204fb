import QtQuick 2.15
import "MainPages.js" as MainPages

T73RedAussenPanelSwitchForm {
    function hideAll() {
        MainPages.hidePanels(panels);
    }

    function stopAll() {
        MainPages.stopPanels(videoPanels);
    }
}
