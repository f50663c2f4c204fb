import QtQuick 2.15

// Stands in the appearance panel's place.
Item {
    signal colorPickerReq(var callbackFunc, string hexcolor)
}
