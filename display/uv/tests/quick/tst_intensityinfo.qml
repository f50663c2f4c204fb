import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// The T73 outer UV panel's light overlay: which values it shows for the
// solar angle and programme, where it opens and for how long.
Item {
    id: root
    width: 880
    height: 800

    Component {
        id: panelComponent

        T73AussenSunshine {
            width: 880
            height: 800
        }
    }

    TestCase {
        name: "IntensityInfo"
        when: windowShown

        function near(a, b) {
            return Math.abs(a - b) < 1e-6;
        }

        // Either the user moves the sun (move) or centrald reports another
        // programme than the carousel shows (report).
        function test_values_data() {
            return [
                {tag: "sun moved to 0.5 under Sensitiv", intensity: 1, adjustment: 0.2, move: 0.5,
                 values: [0.8, 0.8, 1.0], atTop: false},
                {tag: "Intensiv reported at 0.0", intensity: 1, adjustment: 0.0, report: 3,
                 values: [0.8, 0.6, 0.2], atTop: true},
                {tag: "Medium reported at 0.25", intensity: 1, adjustment: 0.25, report: 2,
                 values: [0.9, 0.756, 0.68], atTop: true},
                {tag: "Sensitiv reported at 0.93", intensity: 3, adjustment: 0.93, report: 1,
                 values: [0.7, 0.552, 1.0], atTop: true},
                {tag: "angle beyond sunset reported", intensity: 1, adjustment: 1.7, report: 3,
                 values: [0.8, 0.6, 1.0], atTop: true},
                {tag: "angle before sunrise reported", intensity: 1, adjustment: -0.4, report: 3,
                 values: [0.8, 0.6, 0.2], atTop: true}
            ];
        }

        function test_values(data) {
            sunshineHandler.intensity = data.intensity;
            sunshineHandler.uvAdjustment = data.adjustment;
            var panel = createTemporaryObject(panelComponent, root);
            var info = findChild(panel, "intensityInfo");
            verify(!info.visible);
            if (data.move !== undefined)
                panel.solarAngle.userValueChanged(data.move);
            else
                sunshineHandler.intensity = data.report;
            compare(info.state, "visible");
            tryVerify(function () {
                return near(info.value1, data.values[0]) && near(info.value2, data.values[1])
                        && near(info.value3, data.values[2]);
            }, 2000, "values " + info.value1 + ", " + info.value2 + ", " + info.value3);
            // At the top it reaches from 10 above the panel to the solar
            // control's bottom, its mark below; else it covers the carousel.
            var slideshow = findChild(panel, "slideshow");
            compare(info.upperHandle, !data.atTop);
            compare(info.y, data.atTop ? -10 : slideshow.y);
            compare(info.height, data.atTop ? 320 : 336);
            compare(panel.infoTimer.interval, 7000);
            compare(panel.infoTimer.repeat, false);
            verify(panel.infoTimer.running);
        }

        // A swipe writes the new place's programme; its report is the one
        // the carousel shows and opens nothing.
        function test_swipeOpensNothing() {
            sunshineHandler.intensity = 1;
            var panel = createTemporaryObject(panelComponent, root);
            var info = findChild(panel, "intensityInfo");
            var swipe = findChild(panel, "swipeArea");
            mousePress(swipe, 400, 100);
            mouseRelease(swipe, 300, 100);
            compare(sunshineHandler.intensity, 2);
            compare(findChild(panel, "slideshow").imageUrl, "qrc:/icons/t73aussen/mt_capri.png");
            compare(panel.solarAngle.levelImage, "qrc:/icons/t73aussen/medium.png");
            verify(!info.visible);
            verify(!panel.infoTimer.running);
        }

        // When the timer fires the overlay fades out and hides.
        function test_timerHidesTheOverlay() {
            sunshineHandler.intensity = 1;
            var panel = createTemporaryObject(panelComponent, root);
            var info = findChild(panel, "intensityInfo");
            panel.solarAngle.userValueChanged(0.5);
            tryCompare(info, "opacity", 1, 2000);
            panel.infoTimer.triggered();
            compare(info.state, "invisible");
            tryCompare(info, "visible", false, 2000);
        }
    }
}
