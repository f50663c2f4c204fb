.pragma library

// The twelve normal colour roles of the two display styles, in the order
// "Hell" (0), "Dunkel" (1).
var roles = ["bgGradient1", "bgGradient2", "baseInactive", "baseActive", "textInactive", "textActive",
             "borderInactive", "borderActive", "sidebar", "sidebarDiv", "caption", "indication"];

var presets = [
    ["#c8e7e2", "#8ebab9", "#ffffff", "#fec900", "#444749", "#444749",
     "#ffffff", "#fec900", "#ffffff", "#99b9b3", "#fec900", "#fec900"],
    ["#000000", "#000000", "#44484b", "#b2b2b2", "#fdfdfd", "#fdfdfd",
     "#fdfdfd", "#fdfdfd", "#44484b", "#000000", "#000000", "#fec900"],
];

// True when every role of the theme equals the style's colour.
function matches(theme, style) {
    return roles.every(function (role, index) { return Qt.colorEqual(theme[role], presets[style][index]); });
}

function write(theme, style) {
    roles.forEach(function (role, index) { theme[role] = presets[style][index]; });
}
