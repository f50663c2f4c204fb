// DALI buffers and firmware lists of any bytes: lists within their
// capacities, parallel lists of equal length, no empty slot kept.
#include <QByteArray>

#include "dalibuffers.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Every parser below reads this same buffer; the size is cast to int.
    const QByteArray received(reinterpret_cast<const char *>(data), static_cast<int>(size));

    const DaliFoundDevices devices = daliFoundDevices(received);
    FUZZ_CHECK(devices.addresses.size() == devices.oldFirmware.size());
    // Devices may fill at most half the capacity, and each keeps an address and a firmware flag at
    // the same index.
    FUZZ_CHECK(devices.addresses.size() <= DALI_FOUND_DEVICES_CAPACITY / 2);
    for (const QVariant &address : devices.addresses)
        FUZZ_CHECK(address.toInt() > 0 && address.toInt() < 256);

    const QVariantList physical = daliPhysicalAddresses(received);
    FUZZ_CHECK(physical.size() <= DALI_PHYSICAL_ADDRESSES_CAPACITY);
    const QVariantList match = daliMatchAddress(received);
    FUZZ_CHECK(match.size() <= DALI_MATCH_ADDRESS_SIZE);
    for (const QVariant &address : physical + match)
        FUZZ_CHECK(address.toInt() > 0 && address.toInt() < 256);

    QByteArray pair;
    // A buffer is built exactly when two match addresses were parsed, and parsing it again gives
    // the same pair.
    FUZZ_CHECK(daliMatchAddressBuffer(match, &pair) == (match.size() == 2));
    if (match.size() == 2)
        FUZZ_CHECK(daliMatchAddress(pair) == match);

    const DaliFirmwareList firmware = daliFirmwareVersions(received);
    FUZZ_CHECK(firmware.addresses.size() == firmware.versions.size());
    // No version may be "0.0" or contain a comma.
    FUZZ_CHECK(firmware.addresses.size() <= DALI_FW_TEXT_MAX / 2 + 1);
    for (const QString &version : firmware.versions)
        FUZZ_CHECK(version != QLatin1String("0.0") && !version.contains(QLatin1Char(',')));
    return 0;
}
