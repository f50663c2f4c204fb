import QtQuick 2.15
import "Climate.js" as Climate

// The outline is built anew whenever the row may have moved the mist
// column: on a change of the row's width and whenever a unit's
// availability is reported.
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

    Component.onCompleted: rebuildGroupPath()
    columns.onWidthChanged: rebuildGroupPath()

    Connections {
        target: aromaHandler
        function onAvailableChanged() { page.rebuildGroupPath(); }
    }
    Connections {
        target: aquaHandler
        function onAvailableChanged() { page.rebuildGroupPath(); }
    }
    Connections {
        target: airconHandler
        function onAvailableChanged() { page.rebuildGroupPath(); }
    }

    aroma.onFlipped: aromaHandler.aroma = state
    aqua.onFlipped: aquaHandler.aquaCool = Climate.mistLevel(state, preselectionHandler.aquaCool)
    aircon.onFlipped: airconHandler.aircon = state
    mistLevels.onChosen: aquaHandler.aquaCool = level
}
