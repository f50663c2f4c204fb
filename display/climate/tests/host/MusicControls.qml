import QtQuick 2.15

// The music strip of the T73 panels belongs to the audio pages; here an
// empty strip in its place.
Item {
}
