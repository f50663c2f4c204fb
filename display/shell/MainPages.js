.pragma library

// Shared steps of the main pages and their panel switches.

function hidePanels(panels) {
    panels.forEach(function (panel) { panel.visible = false; });
}

function stopPanels(panels) {
    panels.forEach(function (panel) { panel.playVideo = false; });
}

// Shows the switch's panel of that alias alone; a panel the display does not
// carry shows nothing. Outer pages stop every clip first; `play` lets the
// chosen panel run its own.
function showPanel(panelSwitch, name, outer, play) {
    panelSwitch.hideAll();
    if (outer)
        panelSwitch.stopAll();
    var panel = panelSwitch[name];
    if (!panel)
        return;
    if (play)
        panel.playVideo = true;
    panel.visible = true;
}

// "selectedN" (N of 1 to 4) becomes "inactiveN": no button marked, the
// marker parked where it was.
function clearSelection(sideBar) {
    var match = /^selected([1-4])$/.exec(sideBar.state);
    if (match)
        sideBar.state = "inactive" + match[1];
}

function select(sideBar, button) {
    sideBar.state = "selected" + (button + 1);
}

// A button that shows a panel: marked on its bar, the other bar cleared.
function choose(sideBar, otherBar, button, panelSwitch, name, outer, play) {
    select(sideBar, button);
    if (otherBar)
        clearSelection(otherBar);
    showPanel(panelSwitch, name, outer === true, play === true);
}

// A valid successful skin measurement keeps the user away from the UV panel.
function sunLocked(tanningHandler) {
    return tanningHandler.sensorMeasureRemaining !== 0
            && tanningHandler.sensorStatus === tanningHandler.STATUS_SUCCESS;
}
