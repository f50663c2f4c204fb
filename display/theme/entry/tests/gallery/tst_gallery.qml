import QtQuick 2.15
import QtTest 1.15

// Grabs the pad, every layer of both keyboards in both languages and
// modes, and the schedule rows into the build directory.
Item {
    width: 1280
    height: 1000

    EntryGallery {
        id: gallery
    }

    TestCase {
        name: "EntryGallery"
        when: windowShown

        function test_grab_data() {
            var cases = [{tag: "numpad", group: "numpad"}, {tag: "schedule", group: "schedule"}];
            [["de", 1], ["us", 0]].forEach(function (language) {
                ["lower", "upper", "symbols", "capslock"].forEach(function (layer, l) {
                    cases.push({tag: "keyboard-" + language[0] + "-" + layer, group: "keyboard",
                                language: language[1], layer: l});
                });
                cases.push({tag: "keyboard-" + language[0] + "-numeric", group: "keyboard",
                            language: language[1], layer: 1, mode: 1});
            });
            ["lower", "upper", "symbols"].forEach(function (layer, l) {
                cases.push({tag: "stelo-" + layer, group: "stelo", layer: l});
            });
            cases.push({tag: "stelo-numeric", group: "stelo", layer: 1, mode: 1});
            return cases;
        }

        function test_grab(data) {
            languageHandler.language = data.language || 0;
            gallery.keytable = data.layer || 0;
            gallery.mode = data.mode || 0;
            gallery.group = "";
            gallery.group = data.group;
            wait(300);
            var path = galleryDir + "/" + data.tag + ".png";
            grabImage(gallery).save(path);
            console.log("gallery: " + path);
        }

        function cleanupTestCase() {
            languageHandler.language = 0;
        }
    }
}
