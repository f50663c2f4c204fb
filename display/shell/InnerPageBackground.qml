import QtQuick 2.15

// The inner main pages' gradient, in its high-contrast twins during a session.
Rectangle {
    property bool highContrast: false

    gradient: Gradient {
        GradientStop { position: 0.0; color: highContrast ? colorHandler.bgGradient1HC : colorHandler.bgGradient1 }
        GradientStop { position: 1.0; color: highContrast ? colorHandler.bgGradient2HC : colorHandler.bgGradient2 }
    }
}
