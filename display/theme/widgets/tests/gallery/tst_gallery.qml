import QtQuick 2.15
import QtTest 1.15

// Grabs every widget group of the gallery, normal and during a session,
// into the build directory.
Item {
    width: 1280
    height: 800

    Gallery {
        id: gallery
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function test_grab_data() {
            var cases = [];
            ["buttons", "selections", "sidebar", "controls"].forEach(function (group) {
                cases.push({tag: group + "-normal", group: group, tanning: false});
                cases.push({tag: group + "-highcontrast", group: group, tanning: true});
            });
            cases.push({tag: "controls-12hour", group: "controls", tanning: false, twelve: true});
            return cases;
        }

        function test_grab(data) {
            tanningHandler.tanning = data.tanning;
            dateTimeHandler.dateFormat12Hour = !!data.twelve;
            dateTimeHandler.hour = 21;
            dateTimeHandler.minute = 5;
            dateTimeHandler.second = 12;
            gallery.group = data.group;
            wait(400);
            var path = galleryDir + "/" + data.tag + ".png";
            grabImage(gallery).save(path);
            console.log("gallery: " + path);
        }

        function cleanupTestCase() {
            tanningHandler.tanning = false;
            dateTimeHandler.dateFormat12Hour = false;
        }
    }
}
