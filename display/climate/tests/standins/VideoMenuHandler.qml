import QtQuick 2.15
import ClimateStandIns 1.0

DisplayKinds {
    property int available: 2
}
