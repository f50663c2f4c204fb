/*
 * Splits centrald's Wi-Fi list into names, signal strengths and security values, one entry per
 * whole 88-byte record, after capping the length.
 */
#include "wifinetworks.h"

#include <QtEndian>

#include <cstring>

quint64 wifiBytesToRead(quint64 announced)
{
    return announced < WIFI_MAX_BYTES ? announced : WIFI_MAX_BYTES;
}

WifiNetworks wifiNetworks(const QByteArray &received)
{
    WifiNetworks networks;
    // 200 bytes give 2 records; the 24 left over are ignored.
    const int count = static_cast<int>(wifiBytesToRead(static_cast<quint64>(received.size())) / WIFI_RECORD_SIZE);
    for (int i = 0; i < count; ++i) {
        const char *record = received.constData() + i * WIFI_RECORD_SIZE;
        const void *nul = memchr(record, '\0', WIFI_NAME_SIZE);
        const int length = nul ? static_cast<int>(static_cast<const char *>(nul) - record) : WIFI_NAME_SIZE;
        networks.names.append(QString::fromUtf8(record, length));
        // Read unsigned, so a byte of 200 stays 200.
        networks.signalStrengths.append(static_cast<int>(static_cast<quint8>(record[WIFI_SIGNAL_OFFSET])));
        networks.security.append(static_cast<int>(qFromLittleEndian<qint32>(record + WIFI_SECURITY_OFFSET)));
    }
    return networks;
}
