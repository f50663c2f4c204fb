import QtQuick 2.15

// Each ring writes the level it asks for. Five presses of plus at feet
// level 10 within ten seconds of the first show the other feet picture
// until those ten seconds are over.
AirForm {
    id: page

    readonly property string feetPictureUsual: "qrc:/icons/innen_hor/fuss_white.svg"
    property int levelFeetCounter: 0

    feetPicture: feetPictureUsual

    Timer {
        id: feetCountTimer
        interval: 10000
        onTriggered: {
            page.levelFeetCounter = 0;
            page.feetPicture = page.feetPictureUsual;
        }
    }

    face.onLevelChanged: airHandler.faceLevel = level
    body.onLevelChanged: airHandler.bodyLevel = level
    feet.onLevelChanged: {
        if (level === 11) {
            levelFeetCounter++;
            // Started once: the ten seconds run from the first press.
            feetCountTimer.start();
        }
        if (levelFeetCounter >= 5)
            feetPicture = "qrc:/icons/innen_hor/fuss_alt_white.svg";
        airHandler.feetLevel = level;
    }
}
