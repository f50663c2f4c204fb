import QtQuick 2.15
import QtTest 1.15
import "qrc:/"
import "waits.js" as Waits

// Side bar, side buttons, side-bar images and the caption.
Item {
    id: host
    width: 400
    height: 800

    readonly property string sun: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"

    Component { id: spyComponent; SignalSpy {} }

    // An icon document that counts its animations.
    Component {
        id: countingImage
        SideBarImage {
            property int animations: 0
            function animate() { animations++; }
            imageUrl: host.sun
        }
    }

    // An icon document that knows neither `selected` nor `highContrast`.
    Component { id: plainIcon; Item {} }

    Component {
        id: sideBar
        SideBar {
            width: 200
            height: 800
            button1 { isVisible: true; height: 150; captionText: "Eins" }
            button2 { isVisible: true; height: 150; captionText: "Zwei" }
            button3 { isVisible: true; height: 150; captionText: "Drei" }
            button4 { isVisible: true; height: 150; captionText: "Vier" }
            button5 { isVisible: true; height: 150; captionText: "Fünf" }
        }
    }

    Component { id: sideButton; SideButton { width: 200; height: 150; isVisible: true } }
    Component { id: sideBarImage; SideBarImage { width: 100; height: 100 } }
    Component { id: animatedImage; SideBarAnimatedImage { width: 100; height: 100 } }
    Component { id: startImage; StartImage { width: 100; height: 100 } }
    Component { id: captionLabel; CaptionLabel { width: 300; height: 70 } }

    TestCase {
        id: testCase
        name: "SideBar"
        when: windowShown

        function init() {
            tanningHandler.tanning = false;
        }

        function cleanup() {
            tanningHandler.tanning = false;
        }

        function make(component, properties) {
            var widget = createTemporaryObject(component, host, properties || {});
            verify(widget !== null);
            return widget;
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, host, {target: target, signalName: signalName});
        }

        function role(name, highContrast) {
            return String(colorHandler[name + (highContrast ? "HC" : "")]);
        }

        function barWithIcons() {
            var bar = make(sideBar);
            var icons = [];
            for (var k = 1; k <= 5; k++) {
                var icon = countingImage.createObject(null);
                bar["button" + k].imageComponent = icon;
                icons.push(icon);
            }
            return {bar: bar, icons: icons};
        }

        function centreOf(button) {
            return button.mapToItem(button.parent, button.width / 2, button.height / 2);
        }

        // SideBar

        function test_sideBarReportsButtons_data() {
            return [1, 2, 3, 4, 5].map(function (k) { return {tag: "button" + k, k: k, index: k - 1}; });
        }

        function test_sideBarReportsButtons(data) {
            var made = barWithIcons();
            var bar = made.bar;
            var clicked = spyOn(bar, "clicked");
            var pressed = spyOn(bar, "pressed");
            var released = spyOn(bar, "released");
            var point = centreOf(bar["button" + data.k]);
            mouseClick(bar, point.x, point.y);
            compare([clicked.count, pressed.count, released.count], [1, 1, 1]);
            compare(clicked.signalArguments[0][0], data.index);
            compare(pressed.signalArguments[0][0], data.index);
            compare(released.signalArguments[0][0], data.index);
            for (var k = 0; k < 5; k++)
                compare(made.icons[k].animations, k === data.index ? 1 : 0, "only the tapped icon animates");
        }

        // A hold on a button ends when its touch is taken away: the bar
        // reports a release, but no click.
        function test_sideBarCanceledTouchEndsAsRelease() {
            var made = barWithIcons();
            var bar = made.bar;
            var spies = ["clicked", "pressed", "released"].map(function (name) { return spyOn(bar, name); });
            var point = centreOf(bar.button5);
            mousePress(bar, point.x, point.y);
            compare(spies.map(function (spy) { return spy.count; }), [0, 1, 0]);
            Waits.cancelTouch(testCase, bar, bar.button5.mouseArea);
            compare(spies.map(function (spy) { return spy.count; }), [0, 1, 1]);
            compare(spies[2].signalArguments[0][0], 4);
            mouseRelease(bar, point.x, point.y);
            compare(spies.map(function (spy) { return spy.count; }), [0, 1, 1]);
            compare(made.icons[4].animations, 0);
        }

        function test_sideBarDisabledButtonIsSilent() {
            var made = barWithIcons();
            var bar = made.bar;
            bar.button3.isEnabled = false;
            var spies = ["clicked", "pressed", "released"].map(function (name) { return spyOn(bar, name); });
            var point = centreOf(bar.button3);
            mouseClick(bar, point.x, point.y);
            compare(spies.map(function (spy) { return spy.count; }), [0, 0, 0]);
            compare(made.icons[2].animations, 0);
            compare(bar.button3.overlay.visible, true);
            compare(String(bar.button3.overlay.color), "#aaaaaa");
        }

        function test_sideBarStates_data() {
            return [
                {tag: "base", state: "", shown: false, slot: 1, active: 0},
                {tag: "selected1", state: "selected1", shown: true, slot: 1, active: 1},
                {tag: "selected3", state: "selected3", shown: true, slot: 3, active: 3},
                {tag: "selected5", state: "selected5", shown: true, slot: 5, active: 5},
                {tag: "inactive2", state: "inactive2", shown: false, slot: 2, active: 0},
                {tag: "inactive5", state: "inactive5", shown: false, slot: 5, active: 0},
            ];
        }

        function test_sideBarStates(data) {
            var bar = make(sideBar, {state: data.state});
            var highlight = bar.activeRect;
            compare(highlight.visible, data.shown);
            // Slot K: from the divider above (or the top) to the divider below (or the bottom).
            var top = data.slot === 1 ? 0 : bar["div" + (data.slot - 1)].y + 3;
            var bottom = data.slot === 5 ? bar.height : bar["div" + data.slot].y;
            tryCompare(highlight, "y", top, 5000);
            tryCompare(highlight, "height", bottom - top, 5000);
            for (var k = 1; k <= 5; k++)
                compare(bar["button" + k].isActive, k === data.active, "button" + k);
        }

        function test_sideBarHighlightMoves_data() {
            return [
                {tag: "inactive2 to selected2 shows without a move", from: "inactive2", to: "selected2", moves: false},
                {tag: "selected1 to selected3 moves", from: "selected1", to: "selected3", moves: true},
            ];
        }

        function test_sideBarHighlightMoves(data) {
            var bar = make(sideBar, {state: data.from});
            var highlight = bar.activeRect;
            tryCompare(highlight, "y", bar.slotTops[bar.highlightSlot - 1], 5000, "in place before the change");
            var before = highlight.y;
            bar.state = data.to;
            compare(highlight.visible, true, "shown at once");
            compare(highlight.y, before, "no jump");
            if (data.moves)
                tryCompare(highlight, "y", bar.div2.y + 3, 5000);
            else
                compare(bar.slotTops[bar.highlightSlot - 1], before, "already in place");
        }

        function test_sideBarLook_data() {
            return [
                {tag: "normal", tanning: false, switchContrast: true, hc: false},
                {tag: "session", tanning: true, switchContrast: true, hc: true},
                {tag: "session, kept normal", tanning: true, switchContrast: false, hc: false},
            ];
        }

        function test_sideBarLook(data) {
            tanningHandler.tanning = data.tanning;
            var bar = make(sideBar, {switchContrast: data.switchContrast, state: "selected2"});
            compare(bar.isBw, data.hc);
            compare(String(bar.rectangleBackground.color), role("sidebar", data.hc));
            compare(String(bar.activeRect.color), role("baseActive", data.hc));
            compare(String(bar.div1.color), role("sidebarDiv", data.hc));
            compare(bar.button1.highContrast, data.hc);
            compare(String(bar.button1.caption.color), role("textInactive", data.hc));
            compare(String(bar.button2.caption.color), role("textActive", data.hc));
        }

        function test_sideBarCorners_data() {
            return [
                {tag: "left", isLeft: true, isRight: false},
                {tag: "right", isLeft: false, isRight: true},
                {tag: "free-standing", isLeft: false, isRight: false},
            ];
        }

        function test_sideBarCorners(data) {
            var bar = make(sideBar, {isLeft: data.isLeft, isRight: data.isRight, state: "selected1"});
            compare(bar.rectangleBackground.radius, 20);
            compare(bar.rectangleLeftCorners.visible, data.isLeft);
            compare(bar.rectangleRightCorners.visible, data.isRight);
            compare(bar.activeRectLeftCorners.visible, data.isLeft);
            compare(bar.activeRectRightCorners.visible, data.isRight);
            compare(bar.rectangleLeftCorners.width, bar.width - 20);
        }

        function test_sideBarDividers() {
            var bar = make(sideBar);
            bar.button4.isVisible = false;
            compare([bar.div1.x, bar.div1.width, bar.div1.height], [25, 150, 3]);
            compare(bar.div3.visible, false, "the divider above a hidden button hides with it");
            compare(bar.button4.visible, false);
            compare(bar.div4.visible, true);
        }

        function test_sideBarFadesIn() {
            var bar = make(sideBar);
            verify(bar.opacity < 1);
            tryCompare(bar, "opacity", 1, 5000);
        }

        // SideButton

        function test_sideButtonHandsOnItsLook() {
            var button = make(sideButton);
            var icon = countingImage.createObject(null);
            button.imageComponent = icon;
            compare(icon.parent, button.imageItem);
            compare(icon.width, button.imageItem.width, "the icon fills the icon item");
            button.isActive = true;
            compare(icon.selected, true);
            button.isActive = false;
            compare(icon.selected, false);
            button.animate();
            compare(icon.animations, 1);
        }

        function test_sideButtonIconWithoutMembers() {
            var button = make(sideButton);
            button.imageComponent = plainIcon.createObject(null);
            button.isActive = true;
            button.highContrast = true;
            button.animate();
            verify(true, "no warning, no error");
        }

        function test_sideButtonLayout_data() {
            return [
                {tag: "with caption", caption: "Sonne", offset: -20},
                {tag: "without caption", caption: "", offset: 0},
            ];
        }

        function test_sideButtonLayout(data) {
            var button = make(sideButton, {captionText: data.caption});
            var item = button.imageItem;
            compare(item.width, button.width);
            fuzzyCompare(item.y + item.height / 2, button.height / 2 + data.offset, 0.5);
            compare(button.caption.y, item.y + item.height + 10);
            compare(button.caption.font.pixelSize, 24);
        }

        function test_sideButtonInvisibleUnlessAsked() {
            var button = make(sideButton, {isVisible: false});
            compare(button.visible, false);
        }

        // Side-bar images

        function test_sideBarImageTint_data() {
            return [
                {tag: "normal", selected: false, tanning: false, hc: false},
                {tag: "selected", selected: true, tanning: false, hc: false},
                {tag: "session", selected: false, tanning: true, hc: true},
                {tag: "session selected", selected: true, tanning: true, hc: true},
                {tag: "session, kept normal", selected: true, tanning: true, switchHighContrast: false, hc: false},
            ];
        }

        function test_sideBarImageTint(data) {
            tanningHandler.tanning = data.tanning;
            var image = make(sideBarImage, {imageUrl: host.sun, selected: data.selected,
                                            switchHighContrast: data.switchHighContrast !== false});
            compare(image.image1.source, host.sun);
            compare(String(image.image1.color), role(data.selected ? "textActive" : "textInactive", data.hc));
            compare(image.image1.overlayDisable, false);
            compare([image.image2.visible, image.secretImage.visible], [false, false]);
        }

        function test_sideBarImageColorDisable() {
            var image = make(sideBarImage, {imageUrl: host.sun, colorDisable: true});
            compare([image.image1.overlayDisable, image.image2.overlayDisable, image.secretImage.overlayDisable],
                    [true, true, true]);
        }

        function test_sideBarImageAnimation() {
            var image = make(sideBarImage);
            var animation = image.image2animation;
            compare([animation.from, animation.to, animation.duration], [0.85, 1.0, 1000]);
            compare(animation.easing.type, Easing.OutBack);
            compare(animation.easing.overshoot, 10);
            compare(animation.running, false);
            compare(animation.target, image.image2);
        }

        function test_animatedImage_data() {
            return [
                {tag: "normal", tanning: false, switchHighContrast: true, hc: false},
                {tag: "session", tanning: true, switchHighContrast: true, hc: true},
                {tag: "session: the animated picture switches anyway", tanning: true, switchHighContrast: false,
                 hc: true, firstHc: false},
            ];
        }

        function test_animatedImage(data) {
            tanningHandler.tanning = data.tanning;
            var image = make(animatedImage, {imageUrl: host.sun, animatedImageUrl: host.sun, selected: true,
                                             switchHighContrast: data.switchHighContrast});
            compare(image.image2.visible, true);
            compare(image.image2.source, host.sun);
            compare(String(image.image2.color), role("textActive", data.hc));
            compare(String(image.image1.color),
                    role("textActive", data.firstHc === undefined ? data.hc : data.firstHc));
        }

        function test_startImage_data() {
            return [
                {tag: "no session: circle in its own colours", tanning: false, selected: false, circleOwn: true},
                {tag: "session: circle tinted", tanning: true, selected: false, circleOwn: false},
                {tag: "session selected", tanning: true, selected: true, circleOwn: false},
                {tag: "selected without session", tanning: false, selected: true, circleOwn: true},
            ];
        }

        function test_startImage(data) {
            tanningHandler.tanning = data.tanning;
            var image = make(startImage, {selected: data.selected});
            compare(image.image1.source, "qrc:/icons/innen_hor/start_innen_hor_circle.svg");
            compare(image.image2.source, "qrc:/icons/innen_hor/start_innen_hor_text.svg");
            compare(image.image1.overlayDisable, data.circleOwn);
            compare(image.image2.overlayDisable, false, "the lettering is always tinted");
            compare(image.image2.visible, true);
            compare(image.secretImage.visible, false);
            var tint = role(data.selected ? "textActive" : "textInactive", data.tanning);
            compare(String(image.image2.color), tint);
            if (!data.circleOwn)
                compare(String(image.image1.color), tint);
        }

        // CaptionLabel

        function test_captionLabel_data() {
            return [
                {tag: "normal", tanning: false, switchContrast: true, hc: false},
                {tag: "session", tanning: true, switchContrast: true, hc: true},
                {tag: "session, kept normal", tanning: true, switchContrast: false, hc: false},
            ];
        }

        function test_captionLabel(data) {
            tanningHandler.tanning = data.tanning;
            var caption = make(captionLabel, {text: "Lüftung", switchContrast: data.switchContrast});
            var text = findChild(caption, "text");
            compare(text.text, "Lüftung");
            compare(String(text.color), role("textInactive", data.hc));
            compare(text.height, 70 / 2 + 10);
            var bracket = findChild(caption, "bracket");
            compare(bracket.y, 35);
            var path = bracket.data[0];
            compare(String(path.strokeColor), role("borderInactive", data.hc));
            compare(path.strokeWidth, 3);
            compare(path.pathElements[0].path,
                    "M 5 0 L 5 5 A 10 10 0 0 0 15 15 L 285 15 A 10 10 0 0 0 295 5 L 295 0");
        }
    }
}
