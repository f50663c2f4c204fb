// The cabin's connectivity: the Wi-Fi networks of the last scan, the network
// to join, the Wi-Fi and ethernet states, ethernet on or off, and which of
// Wi-Fi, ethernet and Bluetooth are fitted.
#pragma once

#include <QStringList>
#include <QVariantList>

#include "abstracteventhandler.h"

class WlanMenuEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE(QStringList, wlanNames, wlanNamesChanged)
    CABIN_VALUE(QVariantList, wlanSignals, wlanSignalsChanged)
    CABIN_VALUE(int, wifiConnectionState, wifiConnectionStateChanged)
    CABIN_VALUE(int, ethConnectionState, ethConnectionStateChanged)
    // Handed to centrald and kept nowhere: reading it gives an empty text.
    Q_PROPERTY(QString wlanPassword READ wlanPassword WRITE setWlanPassword)
    CABIN_PROPERTY_RW(QString, wlanEssid, setWlanEssid, wlanEssidChanged)
    CABIN_NOTIFY(QString, wlanEssidChanged, essid)
    CABIN_VALUE(QVariantList, wlanSecurity, wlanSecurityChanged)
    CABIN_VALUE_RW(bool, ethEnabled, setEthEnabled, ethEnabledChanged)
    CABIN_VALUE(uint, available, availableChanged)
    Q_PROPERTY(uint WIFI_FLAG MEMBER WIFI_FLAG CONSTANT)
    Q_PROPERTY(uint ETHERNET_FLAG MEMBER ETHERNET_FLAG CONSTANT)
    Q_PROPERTY(uint BLUETOOTH_FLAG MEMBER BLUETOOTH_FLAG CONSTANT)

public:
    static WlanMenuEventHandler &instance();
    WlanMenuEventHandler();

    Q_INVOKABLE void refreshNetworks();

    void refresh(uint32_t stateval_id) override;

    QString wlanPassword() const { return QString(); }
    void setWlanPassword(const QString &passphrase);

private:
    bool readWifiNetworks(Pass &pass);

    const uint WIFI_FLAG = 4;
    const uint ETHERNET_FLAG = 2;
    const uint BLUETOOTH_FLAG = 1;
};
