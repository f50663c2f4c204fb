import QtQuick 2.15

// A picture of the music strip, 56 pixels square, in the strip's text colour.
LumeImage {
    width: 56
    height: 56
    fillMode: Image.PreserveAspectFit
}
