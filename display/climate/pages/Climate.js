.pragma library

// Rules the climate pages share.

// A supply the customer may use: allowed by the service staff and not empty.
function supplyUsable(handler) {
    return handler.selectable && handler.percentLeft > 0;
}

// The same for a unit that may not be fitted at all.
function fittedSupplyUsable(handler) {
    return handler.available !== 0 && supplyUsable(handler);
}

// The air conditioning may be switched only with the condensate level fine.
function airconUsable(airconHandler) {
    return airconHandler.selectable && airconHandler.condensateLevel;
}

function fittedAirconUsable(airconHandler) {
    return airconHandler.available !== 0 && airconUsable(airconHandler);
}

// The mist level an on/off switch asks for: the preselected level, or 2
// when none is preselected.
function mistLevel(on, preselected) {
    return on ? (preselected !== 0 ? preselected : 2) : 0;
}

// Values of all fans together for the buttons level 1, 2, 3 and off: the
// T73's fans run at 3 and 7 where other cabins have 2 and 3.
var breezeLevels = {t73: [1, 3, 7, 0], other: [1, 2, 3, 0]};

function allLevels(t73) {
    return t73 ? breezeLevels.t73 : breezeLevels.other;
}

// Seconds as minutes with one decimal.
function minutes(seconds) {
    return (seconds / 60).toFixed(1);
}

function oneDecimal(value) {
    return value.toFixed(1);
}

// A supply fraction as a whole percentage.
function percent(fraction) {
    return Math.round(fraction * 100);
}
