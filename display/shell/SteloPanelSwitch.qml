import QtQuick 2.15
import "MainPages.js" as MainPages

SteloPanelSwitchForm {
    function hideAll() {
        MainPages.hidePanels(panels);
    }
}
