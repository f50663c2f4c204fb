import QtQuick 2.15
import "LampMap.js" as LampMap

// Guides the assignment of a tube's ballasts: the next one is lit, a tap on
// the lamp that lights sends the pair, and centrald's check question is
// answered here. Closes after the answer for the last found ballast.
DaliAssignmentMenuForm {
    id: page

    property int selectedUnassignedAddress: 0

    signal closeRequested()

    function colour(addresses, test) {
        var colours = {};
        addresses.forEach(function (address) {
            if (address !== 0)
                colours[address] = address === test ? LampMap.yellow : LampMap.green;
        });
        addressColours = colours;
    }

    function answer(feedback) {
        tanningHandler.errorFeedback = feedback;
        if (daliHandler.daliInitPhysicalAddressIndex + 1 >= daliHandler.daliFoundDevicesCount)
            closeRequested();
    }

    onVisibleChanged: addressColours = {}

    Connections {
        target: daliHandler
        function onDaliInitPhysicalAddressesChanged() { page.colour(daliHandler.daliInitPhysicalAddresses, -1); }
        function onDaliInitTestAddressChanged() {
            page.colour(daliHandler.daliInitPhysicalAddresses, daliHandler.daliInitTestAddress);
        }
        function onDaliFoundDevicesNumChanged() {
            page.unassignedModel.clear();
            var flags = daliHandler.daliFoundDevicesOldFw;
            daliHandler.daliFoundDevicesNum.forEach(function (address, index) {
                page.unassignedModel.append({address: address, red: flags[index] === true, selected: false});
            });
        }
        function onDaliInitMatchAddressChanged() {
            if (daliHandler.daliInitMatchAddress.length === 0)
                page.selectedUnassignedAddress = 0;
        }
    }

    nextButton.onClicked: {
        if (daliHandler.daliFoundDevicesNum.length === 0 || unassignedModel.count === 0)
            return;
        var address = unassignedModel.get(0).address;
        daliHandler.daliManualChannel = tubeNumber;
        daliHandler.daliManualData = 200;
        daliHandler.daliManualAddress = address;
        daliHandler.sendToDali();
        // Marked once its lamp was asked to light: a refused write leaves
        // nothing marked that the panel would pair.
        unassignedModel.setProperty(0, "selected", true);
        selectedUnassignedAddress = address;
    }
    onPanelTapped: {
        if (selectedUnassignedAddress === 0)
            return;
        if (unassignedModel.count > 0)
            unassignedModel.setProperty(0, "selected", false);
        daliHandler.daliInitMatchAddress = [selectedUnassignedAddress, address];
    }
    yesButton.onClicked: answer("yes")
    noButton.onClicked: answer("no")
}
