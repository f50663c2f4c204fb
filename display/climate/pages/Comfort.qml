import QtQuick 2.15
import "Climate.js" as Climate

// The outline is built anew whenever the row may have moved the mist
// column: on a change of the row's width, whenever a unit's availability is
// reported and when the mist column moves. A report comes before the row
// has placed its columns again (two can come together, leaving the width
// as it was), so the outline waits until the row has laid them out.
ComfortForm {
    id: page

    property Item groupPath: null

    aromaUsable: Climate.supplyUsable(aromaHandler)
    aquaUsable: Climate.supplyUsable(aquaHandler)
    airconUsable: Climate.airconUsable(airconHandler)

    function rebuildGroupPath() {
        if (groupPath !== null)
            groupPath.destroy();
        groupPath = null;
        columns.forceLayout();
        var component = Qt.createComponent("ComfortButtonGroupPath.qml");
        var offset = Qt.point(aqua.x - columns.width / 2, aqua.y);
        var path = component.status === Component.Ready
                ? component.createObject(outlineArea, {aquaSelectOffset: offset}) : null;
        if (path === null) {
            console.log("creation error: " + component.errorString());
            return;
        }
        groupPath = path;
    }

    // Once per pass of the event loop, after every report of that pass.
    function requestGroupPath() {
        Qt.callLater(rebuildGroupPath);
    }

    Component.onCompleted: rebuildGroupPath()
    columns.onWidthChanged: requestGroupPath()
    aqua.onXChanged: requestGroupPath()

    Connections {
        target: aromaHandler
        function onAvailableChanged() { page.requestGroupPath(); }
    }
    Connections {
        target: aquaHandler
        function onAvailableChanged() { page.requestGroupPath(); }
    }
    Connections {
        target: airconHandler
        function onAvailableChanged() { page.requestGroupPath(); }
    }

    aroma.onFlipped: aromaHandler.aroma = state
    aqua.onFlipped: aquaHandler.aquaCool = Climate.mistLevel(state, preselectionHandler.aquaCool)
    aircon.onFlipped: airconHandler.aircon = state
    mistLevels.onChosen: aquaHandler.aquaCool = level
}
