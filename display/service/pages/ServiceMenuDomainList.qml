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
        // A row that a rebuild removes reads its roles as undefined once more.
        function role(name, fallback) {
            var value = model[name];
            return value === undefined ? fallback : value;
        }

        objectName: "domain" + domainId
        width: list.domainView.width
        domainId: role("index", -1)
        domain: qsTranslate("ServiceMenuDomainList", role("label", ""))
        iconImage: role("icon", "")
        isFirst: role("first", false)
        isLast: role("last", false)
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
