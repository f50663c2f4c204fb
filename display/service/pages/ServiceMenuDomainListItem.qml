import QtQuick 2.15

// Paints itself selected on a tap (the first row from its creation) and
// unselected when another domain is chosen.
ServiceMenuDomainListItemForm {
    id: row

    signal userClicked(int domainId)

    selected: isFirst

    touchArea.onClicked: {
        selected = true;
        userClicked(domainId);
    }

    Connections {
        target: serviceMenu
        function onResetMenuSelection(id) {
            if (id !== row.domainId)
                row.selected = false;
        }
    }
}
