RootWindow {
    width: 1024
    height: 600
    maximumWidth: 1024
    maximumHeight: 600
    title: "Innerscreen"
    keepaliveInterval: 1500
}
