import QtQuick 2.15
import "MainPages.js" as MainPages

PanelSwitchForm {
    function hideAll() {
        MainPages.hidePanels(panels);
    }
}
