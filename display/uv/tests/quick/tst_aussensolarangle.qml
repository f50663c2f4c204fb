import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The outer solar-angle control of 840 by 300: its touch area is 740 by
// 215 and only x 50 to 690 counts; the handle runs on the steeper curve
// from (50, 190) over (370, -152.5) to (690, 190), that is
// 685 t^2 - 685 t + 190 with t = x / 740.
Item {
    id: root
    width: 940
    height: 400

    AussenSolarAngleControl {
        id: control
        x: 50
        y: 50
        width: 840
        height: 300
    }

    SignalSpy {
        id: spy
        target: control
        signalName: "userValueChanged"
    }

    TestCase {
        name: "AussenSolarAngleControl"
        when: windowShown

        function handleCentre() {
            var handle = findChild(control, "solarHandle");
            return Qt.point(handle.x + handle.width / 2, handle.y + handle.height / 2);
        }

        function test_handleFollowsValue_data() {
            return [
                {tag: "sunrise", value: 0, x: 50, y: 146.8444},
                {tag: "noon", value: 0.5, x: 370, y: 18.75},
                {tag: "sunset", value: 1, x: 690, y: 146.8444}
            ];
        }

        function test_handleFollowsValue(data) {
            control.value = data.value;
            var centre = handleCentre();
            fuzzyCompare(centre.x, data.x, 0.01);
            fuzzyCompare(centre.y, data.y, 0.01);
        }

        // Moves beside the end ticks or above the area report nothing.
        function test_movesBetweenTheTicksOnly() {
            spy.clear();
            var touch = findChild(control, "solarArea");
            mousePress(touch, 370, 100);
            mouseMove(touch, 50, 100);
            mouseMove(touch, 210, 100);
            mouseMove(touch, 690, 100);
            mouseMove(touch, 40, 100);
            mouseMove(touch, 700, 100);
            mouseMove(touch, 370, -5);
            mouseRelease(touch, 370, -5);
            compare(spy.count, 3);
            fuzzyCompare(spy.signalArguments[0][0], 0, 0.0001);
            fuzzyCompare(spy.signalArguments[1][0], 0.25, 0.0001);
            fuzzyCompare(spy.signalArguments[2][0], 1, 0.0001);
            compare(control.value, 1.0);
        }
    }
}
