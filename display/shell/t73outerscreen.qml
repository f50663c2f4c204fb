RootWindow {
    width: 1280
    height: 800
    maximumWidth: 1280
    maximumHeight: 800
    title: "t73-outerscreen"
    keepaliveInterval: 1000
}
