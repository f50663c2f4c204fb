import QtQuick 2.15

// Re-reports its buttons' touches with their index (0 for button1); a click
// first runs the button's icon animation. The page sets the state.
SideBarComponent {
    id: sideBar

    signal clicked(int button)
    signal pressed(int button)
    signal released(int button)

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: 250
    }

    Component.onCompleted: {
        [button1, button2, button3, button4, button5].forEach(function (button, index) {
            button.clicked.connect(function () {
                button.animate();
                sideBar.clicked(index);
            });
            button.pressed.connect(function () { sideBar.pressed(index); });
            button.released.connect(function () { sideBar.released(index); });
        });
    }
}
