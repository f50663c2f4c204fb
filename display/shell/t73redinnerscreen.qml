RootWindow {
    width: 1280
    height: 800
    title: "t73-innerscreen"
    keepaliveInterval: 1000
}
