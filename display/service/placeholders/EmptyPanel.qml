import QtQuick 2.15

// Stands in a domain panel's place until that panel exists: empty.
Item {
}
