/*
 * A table-driven handler for the cabin's connectivity state. The constructor registers one
 * computed entry for the Wi-Fi list and five value entries, each tying a state value to a member,
 * its change signal and a failure text. It then passes 0 to refreshTable. Reading the Wi-Fi list
 * goes through readWifiNetworks, which stages three lists in one pass. The setters and
 * refreshNetworks send values or a trigger with write or trigger, each with a translatable failure
 * text.
 */
#include "wlanmenueventhandler.h"

#include "boundedbuffer.h"
#include "wifinetworks.h"

WlanMenuEventHandler &WlanMenuEventHandler::instance()
{
    // Allocated once and never deleted, so the object outlives static destruction and every caller
    // of instance() gets the same one. The public constructor still allows other, separate
    // instances.
    static auto *handler = new WlanMenuEventHandler;
    return *handler;
}

WlanMenuEventHandler::WlanMenuEventHandler() : AbstractEventHandler(QStringLiteral("wlanMenuEventHandler"))
{
    using H = WlanMenuEventHandler;
    // The computed entry both watches and reads SV_WLAN_NETWORKS, handing the read to
    // readWifiNetworks. The value entries each fill one member and emit its signal.
    setTable({
        computed<H>({SV_WLAN_NETWORKS}, {SV_WLAN_NETWORKS}, &H::readWifiNetworks, "Failed to get wifi networks"),
        value(SV_WIFI_CONNECTION_STATE, &H::m_wifiConnectionState, &H::wifiConnectionStateChanged,
              "Failed to get wifi network state"),
        value(SV_ETH_CONNECTION_STATE, &H::m_ethConnectionState, &H::ethConnectionStateChanged,
              "Failed to get ethernet network state"),
        value(SV_ETH_ENABLED, &H::m_ethEnabled, &H::ethEnabledChanged, "Failed to get ethernet enabled state"),
        value(SV_WLAN_ESSID, &H::m_wlanEssid, &H::wlanEssidChanged, "Failed to get wifi essid"),
        value(SV_PILL_CONNECTIVITY, &H::m_available, &H::availableChanged, "Failed to get connectivity availibility"),
    });
    refresh(0);
}

void WlanMenuEventHandler::refresh(uint32_t stateval_id)
{
    // Every refresh, whatever its id, goes through the table built in the constructor.
    refreshTable(stateval_id);
}

// At most WIFI_MAX_BYTES of the list (a list grown meanwhile is cut there);
// a failed read leaves the three lists as they were.
bool WlanMenuEventHandler::readWifiNetworks(Pass &pass)
{
    using H = WlanMenuEventHandler;
    QByteArray received;
    const BufferRead result = readBoundedBuffer(SV_WLAN_NETWORKS, WIFI_MAX_BYTES, &received);
    // Only these two results count as failure. Any other result, including one where the list was
    // cut at WIFI_MAX_BYTES, goes on to parse whatever bytes arrived.
    if (result == BufferRead::LengthFailed || result == BufferRead::BufferFailed)
        return false;
    // All three lists come from this one parse of the same bytes, and all are staged in the same
    // pass.
    const WifiNetworks networks = wifiNetworks(received);
    stage(pass, &H::m_wlanNames, &H::wlanNamesChanged, networks.names);
    stage(pass, &H::m_wlanSignals, &H::wlanSignalsChanged, networks.signalStrengths);
    stage(pass, &H::m_wlanSecurity, &H::wlanSecurityChanged, networks.security);
    return true;
}

void WlanMenuEventHandler::setWlanEssid(QString essid)
{
    // QT_TRANSLATE_NOOP only marks the text for translation and passes the source text on
    // unchanged.
    write(SV_WLAN_ESSID, essid, QT_TRANSLATE_NOOP("WlanMenuEventHandler", "Failed to set wlan essid"));
}

void WlanMenuEventHandler::setWlanPassword(const QString &passphrase)
{
    write(SV_WLAN_PASSWORD, passphrase, QT_TRANSLATE_NOOP("WlanMenuEventHandler", "Failed to set wlan password"));
}

void WlanMenuEventHandler::setEthEnabled(bool enabled)
{
    write(SV_ETH_ENABLED, enabled, QT_TRANSLATE_NOOP("WlanMenuEventHandler", "Failed to enable ethernet"));
}

void WlanMenuEventHandler::refreshNetworks()
{
    // Asks centrald to start a new scan. The new list arrives later through the SV_WLAN_NETWORKS
    // entry.
    trigger(SV_WLAN_NETWORKS_REFRESH,
            QT_TRANSLATE_NOOP("WlanMenuEventHandler", "Failed to start wifi network list refresh"));
}
