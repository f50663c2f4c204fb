.pragma library

// Source masks the music panels write and read.
var STUDIO = 1;
var BLUETOOTH = 4;
var MUSIC = 18;
var RELAX = 34;
var OFF = 0;

function has(source, bit) {
    return (source & bit) !== 0;
}

// A Bluetooth peer can be chosen only where the module is fitted.
function bluetoothUsable(audioHandler, wlanHandler) {
    return audioHandler.bluetoothSelectable && (wlanHandler.available & wlanHandler.BLUETOOTH_FLAG) !== 0;
}

function state(on) {
    return on ? "toggled" : "inactive";
}
