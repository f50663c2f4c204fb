.pragma library

// The LED panels of a tube from left to right: UV-B or UV-A, the label, and
// the physical addresses a tap can assign (two: a popup offers both).
var panels = [
    {uvb: false, label: "23", addresses: [23]},
    {uvb: true, label: "22", addresses: [22]},
    {uvb: false, label: "21", addresses: [21]},
    {uvb: true, label: "20", addresses: [20]},
    {uvb: false, label: "19", addresses: [19]},
    {uvb: true, label: "18", addresses: [18]},
    {uvb: false, label: "17", addresses: [17]},
    {uvb: true, label: "15", addresses: [15]},
    {uvb: false, label: "14", addresses: [14]},
    {uvb: true, label: "13", addresses: [13]},
    {uvb: false, label: "12", addresses: [12]},
    {uvb: true, label: "11", addresses: [11]},
    {uvb: false, label: "10", addresses: [10]},
    {uvb: true, label: "9", addresses: [9]},
    {uvb: false, label: "8", addresses: [8]},
    {uvb: true, label: "6", addresses: [6]},
    {uvb: false, label: "2/5", addresses: [2, 5]},
    {uvb: true, label: "3", addresses: [3]},
    {uvb: false, label: "2/1", addresses: [2, 1]},
];

var grey = "#555555";
var green = "#00ff00";
var yellow = "#fec900";
var white = "white";

// The picture's colour from the colours of its addresses (`colours` maps an
// address to green or yellow; any other address is unassigned). A popup
// panel is green when both buttons are, yellow when either is, else grey.
function panelColour(panel, colours) {
    var states = panel.addresses.map(function (address) { return colours[address]; });
    if (panel.addresses.length === 1)
        return states[0] || grey;
    if (states.every(function (state) { return state === green; }))
        return green;
    return states.indexOf(yellow) >= 0 ? yellow : grey;
}

function buttonColour(address, colours) {
    return colours[address] || white;
}
