import QtQuick 2.15

// Reports on press, at most once per 120 ms.
NumpadButtonForm {
    id: button

    signal buttonClicked(int number)

    Timer {
        id: debounce
        interval: 120
    }

    touchArea.onPressed: {
        if (debounce.running)
            return;
        down = true;
        buttonClicked(number);
        debounce.start();
    }
    touchArea.onReleased: down = false
    touchArea.onCanceled: down = false
}
