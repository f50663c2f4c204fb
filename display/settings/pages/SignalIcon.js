.pragma library

// The picture for a network's signal strength (0 to 100): a dot and one arc
// more per band; 0 and 75 up show the full picture.
function of(signal) {
    if (signal >= 1 && signal <= 24)
        return "qrc:/icons/servicemenu/signal1.svg";
    if (signal >= 25 && signal <= 49)
        return "qrc:/icons/servicemenu/signal2.svg";
    if (signal >= 50 && signal <= 74)
        return "qrc:/icons/servicemenu/signal3.svg";
    return "qrc:/icons/servicemenu/wifi.svg";
}
