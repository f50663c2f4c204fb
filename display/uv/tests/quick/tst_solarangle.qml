import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The solar-angle control of 800 by 200: its touch area is 700 by 115, the
// arc from (20, 65) over the control point (350, -60) to (680, 65), so the
// curve's height is 250 t^2 - 250 t + 65.
Item {
    id: root
    width: 900
    height: 300

    SolarAngleControl {
        id: control
        x: 50
        y: 50
        width: 800
        height: 200
    }

    SignalSpy {
        id: spy
        target: control
        signalName: "userValueChanged"
    }

    TestCase {
        name: "SolarAngleControl"
        when: windowShown

        function area() {
            return findChild(control, "solarArea");
        }

        function handleCentre() {
            var handle = findChild(control, "solarHandle");
            return Qt.point(handle.x + handle.width / 2, handle.y + handle.height / 2);
        }

        function test_handleFollowsValue_data() {
            return [
                {tag: "sunrise", value: 0, x: 0, y: 65},
                {tag: "quarter", value: 0.25, x: 175, y: 18.125},
                {tag: "noon", value: 0.5, x: 350, y: 2.5},
                {tag: "sunset", value: 1, x: 700, y: 65}
            ];
        }

        function test_handleFollowsValue(data) {
            control.value = data.value;
            var centre = handleCentre();
            fuzzyCompare(centre.x, data.x, 0.01);
            fuzzyCompare(centre.y, data.y, 0.01);
        }

        function test_widthMovesTheHandle() {
            control.value = 0.5;
            control.width = 600;
            fuzzyCompare(handleCentre().x, 250, 0.01);
            control.width = 800;
            fuzzyCompare(handleCentre().x, 350, 0.01);
        }

        // A move reports its place; the control's own value stays.
        function test_movesReportInsideOnly() {
            control.value = 0.5;
            spy.clear();
            var touch = area();
            mousePress(touch, 0, 60);
            mouseMove(touch, 0, 61);
            mouseMove(touch, 175, 60);
            mouseMove(touch, 700, 60);
            mouseMove(touch, 350, -10);
            mouseMove(touch, 710, 60);
            mouseMove(touch, 350, 125);
            mouseRelease(touch, 350, 125);
            compare(spy.count, 3);
            fuzzyCompare(spy.signalArguments[0][0], 0, 0.0001);
            fuzzyCompare(spy.signalArguments[1][0], 0.25, 0.0001);
            fuzzyCompare(spy.signalArguments[2][0], 1, 0.0001);
            compare(control.value, 0.5);
        }

        function test_clickReports() {
            spy.clear();
            mouseClick(area(), 525, 100);
            compare(spy.count, 1);
            fuzzyCompare(spy.signalArguments[0][0], 0.75, 0.0001);
        }
    }
}
