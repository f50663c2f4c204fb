import LightingStandIns 1.0

// The display kind of the video menu handler.
DisplayKinds {
    property int available: 2
}
