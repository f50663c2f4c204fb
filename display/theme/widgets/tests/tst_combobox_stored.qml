import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

// A combo box showing a stored value: it shows the stored entry whatever
// the catalogue or the user's refused choice did to Qt's own index.
Item {
    id: host
    width: 800
    height: 600

    // `stored` stands in for the handler's value, `accepts` for centrald
    // taking a write, `english` for the catalogue in use.
    Component {
        id: storedBox
        Item {
            id: page
            property int stored: 1
            property bool accepts: false
            property bool english: false
            property alias box: box
            LumeComboBox {
                id: box
                model: page.english ? [qsTr("Light"), qsTr("Dark")] : [qsTr("Hell"), qsTr("Dunkel")]
                shownIndex: page.stored
                onActivated: {
                    if (page.accepts)
                        page.stored = index;
                }
            }
        }
    }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: picker; LumeComboBox { model: ["Hell", "Dunkel"] } }

    TestCase {
        name: "ComboBoxStored"
        when: windowShown

        function choose(box, index) {
            mouseClick(box);
            tryCompare(box.popup, "opened", true);
            var list = box.popup.list;
            tryVerify(function () { return list.itemAtIndex(index) !== null; }, 1000);
            var activated = spyOn(box, "activated");
            mouseClick(list.itemAtIndex(index));
            compare(activated.count, 1);
            tryCompare(box.popup, "visible", false);
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, host, {target: target, signalName: signalName});
        }

        function test_showsTheStoredEntry_data() {
            return [
                {tag: "stored at the start", step: function (page) {}, index: 1, text: "Dunkel"},
                {tag: "catalogue replaced", step: function (page) { page.english = true; },
                 index: 1, text: "Dark"},
                {tag: "choice refused", step: function (page) { choose(page.box, 0); },
                 index: 1, text: "Dunkel"},
                {tag: "choice refused, then catalogue replaced",
                 step: function (page) { choose(page.box, 0); page.english = true; }, index: 1, text: "Dark"},
                {tag: "choice accepted", step: function (page) { page.accepts = true; choose(page.box, 0); },
                 index: 0, text: "Hell"},
                {tag: "stored value changes", step: function (page) { page.stored = 0; }, index: 0, text: "Hell"},
                {tag: "stored value changes after a refused choice",
                 step: function (page) { choose(page.box, 1); page.stored = 0; }, index: 0, text: "Hell"},
                {tag: "stored value beyond the entries", step: function (page) { page.stored = 2; },
                 index: -1, text: ""},
                {tag: "stored value below the entries", step: function (page) { page.stored = -3; },
                 index: -1, text: ""},
                {tag: "stored value back inside", step: function (page) { page.stored = 7; page.stored = 0; },
                 index: 0, text: "Hell"},
            ];
        }

        function test_showsTheStoredEntry(data) {
            var page = createTemporaryObject(storedBox, host);
            verify(page !== null);
            data.step(page);
            compare(page.box.currentIndex, data.index);
            compare(page.box.displayText, data.text);
        }

        // A box without a stored value keeps the user's choice.
        function test_pickerKeepsTheChoice() {
            var box = createTemporaryObject(picker, host);
            verify(box !== null);
            compare(box.currentIndex, 0);
            choose(box, 1);
            compare(box.currentIndex, 1);
            compare(box.displayText, "Dunkel");
        }
    }
}
