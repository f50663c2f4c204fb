RootWindow {
    width: 1024
    height: 600
    title: "Innerscreen"
    keepaliveInterval: 1500
}
