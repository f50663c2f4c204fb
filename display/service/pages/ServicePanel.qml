import QtQuick 2.15

// The frame every service panel of this area is laid out in.
ServicePanelForm {
}
