/*
 * Mirrors the DALI service values of centrald in members that QML reads, and forwards the service
 * pages' commands. The constructor installs a table of entries. Value entries tie one stateval to
 * a member and its change signal. The four computed entries each run a reader that fetches a raw
 * buffer or text, decodes it with the dalibuffers functions and stages the results into a Pass.
 * refresh passes its id on to refreshTable, and the constructor ends with refresh(0), so the first
 * reads happen during construction. Setters send a uint with write, the four commands send a bare
 * trigger, and the match-address pair is checked and then written as a two-byte buffer.
 */
#include "dalieventhandler.h"

#include "boundedbuffer.h"
#include "dalibuffers.h"

DaliEventHandler &DaliEventHandler::instance()
{
    static auto *handler = new DaliEventHandler;  // never deleted
    return *handler;
}

DaliEventHandler::DaliEventHandler() : AbstractEventHandler(QStringLiteral("daliHandler"))
{
    using H = DaliEventHandler;
    // Each entry carries the text reported when its read fails; lighting_handler_table pairs every
    // id with that text and with the signals it must emit. A computed reader stages several
    // members from one read, so one entry can emit two signals.
    setTable({
        computed<H>({SV_DALI_FOUND_DEVICES}, {SV_DALI_FOUND_DEVICES}, &H::readFoundDevices,
                    "Failed to get tube found_devices value"),
        computed<H>({SV_DALI_INIT_PHYSICAL_ADDRESSES}, {SV_DALI_INIT_PHYSICAL_ADDRESSES}, &H::readPhysicalAddresses,
                    "Failed to get tube physical addresses"),
        computed<H>({SV_DALI_INIT_MATCH_ADDRESS}, {SV_DALI_INIT_MATCH_ADDRESS}, &H::readMatchAddress,
                    "Failed to get dali init match address"),
        computed<H>({SV_DALI_FW_VERSIONS}, {SV_DALI_FW_VERSIONS}, &H::readFirmwareVersions,
                    "Failed to get refresh dali fw versions"),
        value(SV_DALI_FW_CHANNEL, &H::m_daliFwChannel, &H::daliFwChannelChanged, "Failed to get dali fw channel"),
        value(SV_DALI_INIT_PHYSICAL_ADDRESS_INDEX, &H::m_daliInitPhysicalAddressIndex,
              &H::daliInitPhysicalAddressIndexChanged, "Failed to get dali init physical address index"),
        value(SV_DALI_FOUND_DEVICES_COUNT, &H::m_daliFoundDevicesCount, &H::daliFoundDevicesCountChanged,
              "Failed to get dali found devices count"),
        value(SV_DALI_INIT_TEST_ADDRESS, &H::m_daliInitTestAddress, &H::daliInitTestAddressChanged,
              "Failed to get dali init test address"),
        value(SV_DALI_MANUAL_ADDRESS, &H::m_daliManualAddress, &H::daliManualAddressChanged,
              "Failed to get dali manual address"),
        value(SV_DALI_MANUAL_DATA, &H::m_daliManualData, &H::daliManualDataChanged, "Failed to get dali manual data"),
        value(SV_DALI_MANUAL_CHANNEL, &H::m_daliManualChannel, &H::daliManualChannelChanged,
              "Failed to get dali manual channel"),
        value(SV_DALI_MANUAL_SHOW_CHANNEL, &H::m_daliManualShowChannel, &H::daliManualShowChannelChanged,
              "Failed to get dali manual show channel"),
        value(SV_DALI_TEST_UV, &H::m_daliTestUv, &H::daliTestUvChanged, "Failed to get dali test uv"),
    });
    refresh(0);
}

void DaliEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

bool DaliEventHandler::readFoundDevices(Pass &pass)
{
    QByteArray received;
    // A failed read returns before anything is staged, so both lists keep their previous values.
    // The read is bounded by DALI_FOUND_DEVICES_CAPACITY (64 bytes), and daliFoundDevices cuts
    // again at the same capacity.
    if (!readBufferUpTo(SV_DALI_FOUND_DEVICES, DALI_FOUND_DEVICES_CAPACITY, &received))
        return false;
    // A pass stores all its values before its first signal, so the pages
    // find the flags of the new addresses at the same index.
    const DaliFoundDevices devices = daliFoundDevices(received);
    // Flags are staged before addresses, and their signals come out in that order;
    // foundDevicesStoredBeforeSignals sees "flags" first. Example: bytes {5,0, 0,1, 9,2} give
    // addresses {5, 9} and flags {false, true}, because the middle slot has address 0 and is
    // dropped together with its flag.
    stage(pass, &DaliEventHandler::m_daliFoundDevicesOldFw, &DaliEventHandler::daliFoundDevicesOldFwChanged,
          devices.oldFirmware);
    stage(pass, &DaliEventHandler::m_daliFoundDevicesNum, &DaliEventHandler::daliFoundDevicesNumChanged,
          devices.addresses);
    return true;
}

bool DaliEventHandler::readPhysicalAddresses(Pass &pass)
{
    QByteArray received;
    if (!readBufferUpTo(SV_DALI_INIT_PHYSICAL_ADDRESSES, DALI_PHYSICAL_ADDRESSES_CAPACITY, &received))
        return false;
    // Zero bytes are dropped, so the list holds only assigned positions; after the tube test's
    // confirmation step it is {17}.
    stage(pass, &DaliEventHandler::m_daliInitPhysicalAddresses, &DaliEventHandler::daliInitPhysicalAddressesChanged,
          daliPhysicalAddresses(received));
    return true;
}

bool DaliEventHandler::readMatchAddress(Pass &pass)
{
    QByteArray received;
    // At most two bytes are read. Zeros are dropped, so {0, 17} gives {17}: a missing found
    // address shifts the physical address to index 0, as matchAddress_data checks.
    if (!readBufferUpTo(SV_DALI_INIT_MATCH_ADDRESS, DALI_MATCH_ADDRESS_SIZE, &received))
        return false;
    stage(pass, &DaliEventHandler::m_daliInitMatchAddress, &DaliEventHandler::daliInitMatchAddressChanged,
          daliMatchAddress(received));
    return true;
}

bool DaliEventHandler::readFirmwareVersions(Pass &pass)
{
    // The array is zero-filled, so a string shorter than the array is followed by NULs. The whole
    // array is handed to the parser, which stops at its first NUL.
    char text[IPC_TEXT_SIZE] = {};
    uint64_t capacity = sizeof text;
    if (client_get_string(SV_DALI_FW_VERSIONS, text, &capacity) != 1)
        return false;
    const DaliFirmwareList list = daliFirmwareVersions(QByteArray(text, sizeof text));
    // Addresses are staged before versions, the order firmwareList checks. Example:
    // "3:1.2,4:0.0,7,9:2.0" gives addresses {3, 9} and versions {1.2, 2.0}.
    stage(pass, &DaliEventHandler::m_daliFwAddresses, &DaliEventHandler::daliFwAddressesChanged, list.addresses);
    stage(pass, &DaliEventHandler::m_daliFwVersions, &DaliEventHandler::daliFwVersionsChanged, list.versions);
    return true;
}

void DaliEventHandler::sendToDali()
{
    // QT_TRANSLATE_NOOP only marks the text for translation under the DaliEventHandler context;
    // trigger receives the English literal unchanged.
    trigger(SV_DALI_SEND, QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to send message to dali"));
}

void DaliEventHandler::initDaliTube()
{
    trigger(SV_DALI_INIT_TUBE_START, QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to init dali tube"));
}

void DaliEventHandler::setLogarithmic()
{
    trigger(SV_DALI_GM_LOGARITHMIC_SET, QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to gm curve to logarithmic"));
}

void DaliEventHandler::cancelInitDaliTube()
{
    trigger(SV_DALI_INIT_TUBE_CANCEL, QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to cancel init dali tube"));
}

void DaliEventHandler::setDaliManualAddress(uint value)
{
    // The table test expects IPC_CMD_SET_INT with the decimal text of the value, for example
    // "127", and ORIGIN_USER.
    write(SV_DALI_MANUAL_ADDRESS, value, QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to set dali manual address"));
}

void DaliEventHandler::setDaliManualData(uint value)
{
    write(SV_DALI_MANUAL_DATA, value, QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to set dali manual data"));
}

void DaliEventHandler::setDaliManualChannel(uint value)
{
    write(SV_DALI_MANUAL_CHANNEL, value,
          QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to set dali manual channel data"));
}

void DaliEventHandler::setDaliManualShowChannel(uint value)
{
    write(SV_DALI_MANUAL_SHOW_CHANNEL, value,
          QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to set dali manual show channel"));
}

// The pair (found address, physical address) as the 2-byte buffer.
void DaliEventHandler::setDaliInitMatchAddress(QVariantList value)
{
    QByteArray pair;
    // Lists of any length other than two are refused before anything is sent.
    // pairOfWrongLengthSendsNothing checks that [5], [] and [1, 2, 3] reach QML as an exception
    // with this text and leave the journal empty.
    if (!daliMatchAddressBuffer(value, &pair)) {
        raise("invalid dali init match address list length", Translation::Untranslated);
        return;
    }
    // The pair bypasses write because it goes out as a buffer: [300, 17] becomes bytes 44 and 17,
    // since only the low 8 bits of each entry are kept. Any result other than 1 raises the
    // untranslated message.
    if (client_set_buffer(SV_DALI_INIT_MATCH_ADDRESS, pair.constData(), static_cast<uint64_t>(pair.size()),
                          ORIGIN_USER) != 1)
        raise("failed to set dali init match address", Translation::Untranslated);
}

void DaliEventHandler::setDaliFwChannel(uint value)
{
    write(SV_DALI_FW_CHANNEL, value, QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to set dali fw channel"));
}

void DaliEventHandler::setDaliTestUv(uint value)
{
    write(SV_DALI_TEST_UV, value, QT_TRANSLATE_NOOP("DaliEventHandler", "Failed to set dali test uv"));
}
