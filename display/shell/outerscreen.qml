RootWindow {
    width: 1280
    height: 800
    title: "Outerscreen"
    keepaliveInterval: 1000
}
