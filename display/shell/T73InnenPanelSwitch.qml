import QtQuick 2.15
import "MainPages.js" as MainPages

T73InnenPanelSwitchForm {
    function hideAll() {
        MainPages.hidePanels(panels);
    }
}
