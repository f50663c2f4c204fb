/*
 * Binds the Bluetooth transmit power, advertised name and peer path to fields through a table that
 * refreshTable reads. The two setters and disconnect become a write or a trigger, each carrying
 * the line printed when it fails.
 */
#include "bluetootheventhandler.h"

BluetoothEventHandler &BluetoothEventHandler::instance()
{
    // Built on the first call and never deleted, so the returned reference stays valid.
    static auto *handler = new BluetoothEventHandler;
    return *handler;
}

BluetoothEventHandler::BluetoothEventHandler() : AbstractEventHandler(QStringLiteral("bluetoothHandler"))
{
    using H = BluetoothEventHandler;
    setTable({
        value(SV_BLUETOOTH_TX_POWER, &H::m_txPower, &H::txPowerChanged, "Failed to get bluetooth tx power"),
        value(SV_BLUETOOTH_ADVERTISEMENT_NAME, &H::m_advertisementName, &H::advertisementNameChanged,
              "Failed to get bluetooth advertisement name"),
        value(SV_BLUETOOTH_PEER_PATH, &H::m_peerPath, &H::peerPathChanged, "Failed to get bluetooth peer path"),
    });
    // Reads the table with id 0, the full read, before the handler is first returned.
    refresh(0);
}

void BluetoothEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void BluetoothEventHandler::setTxPower(uint power)
{
    write(SV_BLUETOOTH_TX_POWER, power, QT_TRANSLATE_NOOP("BluetoothEventHandler", "Failed to set bluetooth tx power"));
}

void BluetoothEventHandler::setAdvertisementName(QString name)
{
    write(SV_BLUETOOTH_ADVERTISEMENT_NAME, name,
          QT_TRANSLATE_NOOP("BluetoothEventHandler", "Failed to set bluetooth advertisement name"));
}

void BluetoothEventHandler::disconnect()
{
    trigger(SV_BLUETOOTH_DISCONNECT, QT_TRANSLATE_NOOP("BluetoothEventHandler", "Failed to disconnect bluetooth peer"));
}
