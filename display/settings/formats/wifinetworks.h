// Wi-Fi network list of centrald: 88-byte records back to back, no header.
// Only whole records within the bytes received are read.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariantList>

constexpr int WIFI_RECORD_SIZE = 88;
constexpr int WIFI_NAME_SIZE = 80;
constexpr int WIFI_SIGNAL_OFFSET = 80;
constexpr int WIFI_SECURITY_OFFSET = 84;
// A list length announced by centrald is cut here: 1024 networks at most.
constexpr quint64 WIFI_MAX_BYTES = 1024 * WIFI_RECORD_SIZE;

struct WifiNetworks {
    QStringList names;
    QVariantList signalStrengths;  // int, 0 to 100
    QVariantList security;         // int, 0 = open
};

// Bytes to read for a length announced by centrald, at most WIFI_MAX_BYTES.
quint64 wifiBytesToRead(quint64 announced);

// The three parallel lists from the whole records received; a name ends at
// its first NUL or at the end of its 80-byte field.
WifiNetworks wifiNetworks(const QByteArray &received);
