RootWindow {
    width: 1280
    height: 800
    maximumWidth: 1280
    maximumHeight: 800
    title: "Outerscreen"
    keepaliveInterval: 1000
}
