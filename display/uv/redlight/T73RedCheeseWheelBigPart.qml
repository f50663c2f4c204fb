import QtQuick 2.15

// One of the four larger programme segments, 430 by 204, its outer edge on top.
OutlineShape {
    width: 430
    height: 204
    svgPath: "M3.6,93.6l107.6,107.6c3.2,3.2,8.4,3.5,12,.7,54.3-43,131.5-43,185.8-.1,3.6,2.8,8.7,2.5,11.9-.7l107.5-107.5c3.7-3.7,3.5-9.7-.4-13.1-120.8-107.1-303.2-107-424,0-3.9,3.5-4.1,9.5-.4,13.1Z"
}
