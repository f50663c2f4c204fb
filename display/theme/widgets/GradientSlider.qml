import QtQuick 2.15

// Reports only the user's moves through `moved`; a value set by the page
// (a stored colour shown) is not a move.
GradientSliderForm {
}
