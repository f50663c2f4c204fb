import QtQuick 2.15

QtObject {
    property int authLevel: 3
}
