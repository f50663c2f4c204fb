import QtQuick 2.15
import "qrc:/"

// Every shared widget, one group at a time, on the inner main pages'
// background, for a look by eye in normal and high contrast.
Rectangle {
    id: gallery

    property string group: "buttons"
    readonly property bool highContrast: tanningHandler.tanning

    width: 1280
    height: 800
    gradient: Gradient {
        GradientStop { position: 0; color: gallery.highContrast ? colorHandler.bgGradient1HC : colorHandler.bgGradient1 }
        GradientStop { position: 1; color: gallery.highContrast ? colorHandler.bgGradient2HC : colorHandler.bgGradient2 }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: ({buttons: buttons, selections: selections, sidebar: sidebar, controls: controls})[gallery.group]
    }

    Component {
        id: buttons

        Item {
            ButtonChoice {
                x: 40; y: 40; width: 260; height: 250
                captionChoice1: "Sanft"; captionChoice2: "Mittel"; captionChoice3: "Intensiv"
                icon1: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"
                state: "selected2"
            }
            ButtonChoice {
                x: 40; y: 320; width: 260; height: 340
                choices: 4
                captionChoice1: "Eins"; captionChoice2: "Zwei"; captionChoice3: "Drei"; captionChoice4: "Vier"
                choice3Enabled: false
                state: "selected0"
            }
            Column {
                x: 340; y: 40; spacing: 20
                IconButton { text: "Licht"; iconSourcePath: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" }
                IconButton { text: "Licht"; iconSourcePath: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"; state: "toggled" }
                IconButton { iconSourcePath: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" }
                IconButton { text: "Aus"; disabled: true }
            }
            Row {
                x: 500; y: 40; spacing: 20
                BigIconButton { text: "Sonne"; iconSourcePath: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" }
                BigIconButton { text: "Sonne"; iconSourcePath: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"; state: "toggled" }
                BigIconButton { text: "Nur Text" }
            }
            Column {
                x: 500; y: 230; spacing: 20
                DoubleButton { text1: "Links"; text2: "Rechts"; selected1: true }
                DoubleButton { text1: "Links"; text2: "Rechts"; selected2: true }
                DoubleButton { text1: "Links"; text2: "Rechts"; disabled: true }
            }
            Row {
                x: 720; y: 230; spacing: 20
                TapButton { width: 172; text: "Groß"; iconSource: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"; selected: true }
                TapButton { width: 136; text: "Klein"; iconSource: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" }
            }
            LumeImage {
                x: 1100; y: 40; width: 100; height: 100
                source: "qrc:/icons/innen_hor/sun_innen_hor_white.svg"
                color: colorHandler.indication
            }
        }
    }

    Component {
        id: selections

        Row {
            x: 60; y: 60; spacing: 40
            OnOffSelection { value: true }
            OnOffSelection { value: false }
            OnOffSelection { value: true; disabled: true }
            LevelSelection { maxValue: 10; userValue: 5 }
            LevelSelection { maxValue: 4; userValue: 4; pressedPlus: true }
            LevelSelection { maxValue: 6; userValue: 0; disabled: true }
        }
    }

    Component {
        id: sidebar

        Item {
            SideBar {
                x: 0; y: 0; width: 200; height: 800
                isLeft: true
                state: "selected2"
                button1 { isVisible: true; height: 157; captionText: "Start"; imageComponent: StartImage {} }
                button2 { isVisible: true; height: 157; captionText: "Sonne"
                          imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" } }
                button3 { isVisible: true; height: 157; captionText: "Aus"; isEnabled: false
                          imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" } }
                button4 { isVisible: true; height: 157
                          imageComponent: SideBarAnimatedImage { imageUrl: "qrc:/icons/innen_hor/start_innen_hor_circle.svg"
                                                                 animatedImageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" } }
                button5 { isVisible: true; height: 157; captionText: "Fünf"
                          imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" } }
            }
            SideBar {
                x: 1080; y: 0; width: 200; height: 800
                isRight: true
                switchContrast: false
                state: "selected1"
                button1 { isVisible: true; height: 200; captionText: "Normal"
                          imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/sun_innen_hor_white.svg" } }
                button2 { isVisible: true; height: 200; captionText: "Farben"
                          imageComponent: SideBarImage { imageUrl: "qrc:/icons/innen_hor/start_innen_hor_circle.svg"; colorDisable: true } }
            }
            Column {
                x: 300; y: 60; spacing: 30
                CaptionLabel { width: 400; text: "Lüftung" }
                CaptionLabel { width: 600; text: "Musik und Licht" }
                CaptionLabel { width: 300; text: "Normal"; switchContrast: false }
            }
        }
    }

    Component {
        id: controls

        Item {
            Column {
                x: 60; y: 60; spacing: 40
                Time {}
                Time { showElapsed: true }
            }
            Column {
                x: 600; y: 60; spacing: 40
                LumeSlider { width: 400; value: 0 }
                LumeSlider { width: 400; value: 0.5 }
                LumeSlider { width: 400; value: 1 }
                LumeComboBox { model: ["Deutsch", "English", "Français"] }
                LumeComboBox { width: 300; model: ["Ein sehr langer Eintrag, der abgeschnitten wird"] }
            }
        }
    }
}
