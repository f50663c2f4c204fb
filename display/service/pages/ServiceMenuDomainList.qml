import QtQuick 2.15
import "ServiceDomains.js" as ServiceDomains

// Lists the domains this cabin and login offer; rebuilt when what the
// cabin offers or the login changes, after the slide-out on a logout.
ServiceMenuDomainListForm {
    id: list

    signal domainSelected(int id)

    function refreshModel() {
        domainModel.clear();
        var entries = ServiceDomains.entries({
            video: videoMenuHandler, wlan: wlanMenuEventHandler, audio: audioHandler, aqua: aquaHandler,
            aroma: aromaHandler, aircon: airconHandler, tanning: tanningHandler, config: configMenuHandler
        });
        for (var i = 0; i < entries.length; i++)
            domainModel.append(entries[i]);
    }

    domainView.delegate: ServiceMenuDomainListItem {
        objectName: "domain" + model.index
        width: list.domainView.width
        domainId: model.index
        domain: qsTranslate("ServiceMenuDomainList", model.label)
        iconImage: model.icon
        isFirst: model.first
        isLast: model.last
        onUserClicked: list.domainSelected(domainId)
    }

    rebuildTimer.onTriggered: refreshModel()

    Component.onCompleted: refreshModel()

    Connections {
        target: wlanMenuEventHandler
        function onAvailableChanged() { list.refreshModel(); }
    }
    Connections {
        target: audioHandler
        function onAvailableChanged() { list.refreshModel(); }
    }
    Connections {
        target: aquaHandler
        function onAvailableChanged() { list.refreshModel(); }
    }
    Connections {
        target: aromaHandler
        function onAvailableChanged() { list.refreshModel(); }
    }
    Connections {
        target: configMenuHandler
        function onAuthLevelChanged(authLevel) {
            if (authLevel === 0 && !list.rebuildTimer.running)
                list.rebuildTimer.start();
            else
                list.refreshModel();
        }
    }
}
