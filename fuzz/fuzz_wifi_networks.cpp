// Wi-Fi network lists of any bytes: one entry per whole record up to the
// bound in three parallel lists, names within their field.
#include <QByteArray>

#include "fuzz_check.h"
#include "wifinetworks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray received(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const WifiNetworks networks = wifiNetworks(received);
    const int whole = static_cast<int>(wifiBytesToRead(size) / WIFI_RECORD_SIZE);
    FUZZ_CHECK(networks.names.size() == whole);
    FUZZ_CHECK(networks.signalStrengths.size() == whole);
    FUZZ_CHECK(networks.security.size() == whole);
    for (int i = 0; i < whole; ++i) {
        FUZZ_CHECK(networks.names[i].size() <= WIFI_NAME_SIZE);
        FUZZ_CHECK(!networks.names[i].contains(QChar(0)));
        const int signal = networks.signalStrengths[i].toInt();
        FUZZ_CHECK(signal >= 0 && signal < 256);
    }
    return 0;
}
