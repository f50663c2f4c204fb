import QtQuick 2.15
import "MainPages.js" as MainPages

T73RedInnenPanelSwitchForm {
    function hideAll() {
        MainPages.hidePanels(panels);
    }
}
