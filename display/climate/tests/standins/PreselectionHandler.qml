import QtQuick 2.15

QtObject {
    property int aquaCool: 0
}
