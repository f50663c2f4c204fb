import QtQuick 2.15

// The large variant: a 72-pixel icon above its label, deaf while disabled.
IconButton {
    large: true
    touchArea.enabled: !disabled
}
