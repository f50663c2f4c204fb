// Wi-Fi network records as tables of received buffers; each buffer is copied
// to exactly its length, so AddressSanitizer sees any read past it.
#include <gtest/gtest.h>

#include "wifinetworks.h"

namespace {

// Builds one 88-byte record: the name cut to its 80-byte field with NULs after it, the signal
// byte, padding up to the security offset, then security little-endian.
QByteArray record(const QByteArray &name, quint8 signal, qint32 security, char padding = 0)
{
    QByteArray bytes(WIFI_RECORD_SIZE, '\0');
    bytes.replace(0, qMin(name.size(), WIFI_NAME_SIZE), name.left(WIFI_NAME_SIZE));
    bytes[WIFI_SIGNAL_OFFSET] = static_cast<char>(signal);
    for (int i = WIFI_SIGNAL_OFFSET + 1; i < WIFI_SECURITY_OFFSET; ++i)
        bytes[i] = padding;
    // Lowest byte first, so -1 gives four 0xff bytes and reads back as -1.
    for (int i = 0; i < 4; ++i)
        bytes[WIFI_SECURITY_OFFSET + i] = static_cast<char>(static_cast<quint32>(security) >> (8 * i));
    return bytes;
}

TEST(WifiNetworks, WholeRecordsOnly)
{
    const QByteArray fullName(WIFI_NAME_SIZE, 'n');
    // Each case holds a label, the bytes received and the three lists expected; "short" stops one
    // byte before a whole record, and the 24 trailing bytes in "remainder ignored" fall short of a
    // record.
    const struct {
        const char *what;
        QByteArray received;
        QStringList names;
        QVariantList signalStrengths, security;
    } cases[] = {
        {"good", record("home", 57, 0, '\x7f') + record("cafe", 100, 2), {"home", "cafe"}, {57, 100}, {0, 2}},
        {"empty", QByteArray(), {}, {}, {}},
        {"short", record("home", 57, 0).left(87), {}, {}, {}},
        {"remainder ignored", record("a", 1, 0) + record("b", 2, 0) + QByteArray(24, 'z'), {"a", "b"}, {1, 2}, {0, 0}},
        {"unterminated name ends at its field", record(fullName, 3, -1), {QString(fullName)}, {3}, {-1}},
        {"name stops at its first NUL", record(QByteArray("ab\0cd", 5), 0, 0), {"ab"}, {0}, {0}},
        {"UTF-8 name", record("Caf\xc3\xa9", 0, 0), {QString::fromUtf8("Caf\xc3\xa9")}, {0}, {0}},
    };
    for (const auto &c : cases) {
        const WifiNetworks networks = wifiNetworks(QByteArray(c.received.constData(), c.received.size()));
        EXPECT_EQ(networks.names, c.names) << c.what;
        EXPECT_EQ(networks.signalStrengths, c.signalStrengths) << c.what;
        EXPECT_EQ(networks.security, c.security) << c.what;
    }
}

TEST(WifiNetworks, LengthIsBounded)
{
    // Announced lengths below the cap pass unchanged (176 bytes are two records); the largest
    // quint64 is cut to WIFI_MAX_BYTES.
    EXPECT_EQ(wifiBytesToRead(0), 0u);
    EXPECT_EQ(wifiBytesToRead(176), 176u);
    EXPECT_EQ(wifiBytesToRead(~quint64(0)), WIFI_MAX_BYTES);
    // The largest allowed list is read whole; records beyond it are not.
    QByteArray largest;
    // Runs 1025 times, one record past the 1024 allowed, so the parse must stop at the cap.
    for (quint64 i = 0; i <= WIFI_MAX_BYTES / WIFI_RECORD_SIZE; ++i)
        largest += record("x", 1, 1);
    EXPECT_EQ(static_cast<quint64>(wifiNetworks(largest).names.size()), WIFI_MAX_BYTES / WIFI_RECORD_SIZE);
}

}  // namespace
