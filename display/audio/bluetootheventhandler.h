// The cabin's Bluetooth audio receiver: transmit power, advertised name, the
// connected peer and its disconnection.
#pragma once

#include "abstracteventhandler.h"

class BluetoothEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(uint, txPower, setTxPower, txPowerChanged)
    CABIN_VALUE_RW(QString, advertisementName, setAdvertisementName, advertisementNameChanged)
    CABIN_VALUE(QString, peerPath, peerPathChanged)

public:
    static BluetoothEventHandler &instance();
    BluetoothEventHandler();

    void refresh(uint32_t stateval_id) override;
    Q_INVOKABLE void disconnect();
};
