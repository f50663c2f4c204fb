import QtQuick 2.15

// Stands in the feature-video tile's place: the outer main pages choose its
// clip by side and button; nothing plays yet.
Item {
    function changeSourceLeft(index) {
    }

    function changeSourceRight(index) {
    }
}
