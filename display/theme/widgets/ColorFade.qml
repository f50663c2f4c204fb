import QtQuick 2.15

// A widget's colours change between its states over 200 ms.
Behavior {
    ColorAnimation { duration: 200 }
}
