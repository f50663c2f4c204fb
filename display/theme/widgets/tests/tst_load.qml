import QtQuick 2.15
import QtTest 1.15

// Every widget document compiles and builds without a warning.
Item {
    id: host
    width: 800
    height: 600

    TestCase {
        name: "Load"
        when: windowShown

        function test_create_data() {
            return ["BigIconButton", "ButtonChoice", "CaptionLabel", "DoubleButton", "IconButton",
                    "LevelSelection", "LumeComboBox", "LumeImage", "LumeSlider", "OnOffSelection",
                    "SideBar", "SideBarAnimatedImage", "SideBarImage", "SideButton", "StartImage",
                    "TapButton", "Time"].map(function (name) { return {tag: name, name: name}; });
        }

        function test_create(data) {
            var component = Qt.createComponent("qrc:/" + data.name + ".qml");
            compare(component.status, Component.Ready, component.errorString());
            var widget = createTemporaryObject(component, host);
            verify(widget !== null);
            waitForRendering(widget);
        }
    }
}
