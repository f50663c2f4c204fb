// DALI buffers of centrald and its firmware version list. Each function looks
// at no more than its buffer's capacity, whatever length it is handed.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariantList>

constexpr int DALI_FOUND_DEVICES_CAPACITY = 64;  // 32 slots: address, old-firmware flag
constexpr int DALI_PHYSICAL_ADDRESSES_CAPACITY = 32;
constexpr int DALI_MATCH_ADDRESS_SIZE = 2;
constexpr int DALI_FW_TEXT_MAX = 199;  // a string read into 200 bytes

struct DaliFoundDevices {
    QVariantList addresses;    // int, slots with address 0 skipped
    QVariantList oldFirmware;  // bool, same index
};

// Whole 2-byte slots of the first 64 bytes received; an odd last byte is ignored.
DaliFoundDevices daliFoundDevices(const QByteArray &received);

// Every non-zero byte of the first 32 bytes received, as int.
QVariantList daliPhysicalAddresses(const QByteArray &received);

// Every non-zero byte of the first 2 bytes received, as uint (0 to 2 entries).
QVariantList daliMatchAddress(const QByteArray &received);

// The 2-byte buffer for writing the pair: the low 8 bits of each entry.
// False, and *buffer untouched, unless the list has exactly 2 entries.
bool daliMatchAddressBuffer(const QVariantList &pair, QByteArray *buffer);

struct DaliFirmwareList {
    QStringList addresses;
    QStringList versions;  // same index
};

// "address:version" entries separated by ","; the text ends at its first NUL
// and after 199 bytes. Pieces without ":" and versions "0.0" are skipped.
DaliFirmwareList daliFirmwareVersions(const QByteArray &text);
