import QtQuick 2.15

// The hue from 0 to 359 over the colour circle, red through yellow, green,
// cyan, blue and magenta back to red.
GradientSlider {
    from: 0
    to: 359
    trackColors: ["#ff0000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff", "#ff0000"]
}
