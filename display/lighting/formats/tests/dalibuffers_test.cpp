// DALI buffers and the firmware list as tables of received bytes; each buffer
// is copied to exactly its length, so AddressSanitizer sees any read past it.
#include <gtest/gtest.h>

#include "dalibuffers.h"

namespace {

QByteArray exact(const QByteArray &bytes)
{
    return QByteArray(bytes.constData(), bytes.size());
}

// Each value is truncated to a char, so 255 stores byte 0xff, and the decoders must read it as
// unsigned.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

TEST(DaliBuffers, FoundDevices)
{
    QByteArray full;
    // 32 slots of (i, i % 2) fill exactly the 64-byte capacity, with flags alternating true and
    // false from slot 1.
    for (int i = 1; i <= 32; ++i)
        full += bytes({i, i % 2});
    QVariantList fullAddresses, fullFlags;
    for (int i = 1; i <= 32; ++i) {
        fullAddresses.append(i);
        fullFlags.append(i % 2 != 0);
    }
    // The oversized case appends a 33rd slot {40, 1}; its expected lists equal the full ones, so
    // that slot must be cut.
    const struct {
        const char *what;
        QByteArray received;
        QVariantList addresses, oldFirmware;
    } cases[] = {
        {"good, empty slots skipped", bytes({5, 0, 0, 1, 9, 2}), {5, 9}, {false, true}},
        {"empty", QByteArray(), {}, {}},
        {"all zero", QByteArray(64, '\0'), {}, {}},
        {"short: odd last byte ignored", bytes({5, 0, 7}), {5}, {false}},
        {"largest allowed", full, fullAddresses, fullFlags},
        {"oversized: cut at 64 bytes", full + bytes({40, 1}), fullAddresses, fullFlags},
    };
    for (const auto &c : cases) {
        const DaliFoundDevices devices = daliFoundDevices(exact(c.received));
        EXPECT_EQ(devices.addresses, c.addresses) << c.what;
        EXPECT_EQ(devices.oldFirmware, c.oldFirmware) << c.what;
    }
}

TEST(DaliBuffers, PhysicalAndMatchAddresses)
{
    QByteArray full;
    QVariantList fullList;
    for (int i = 1; i <= 32; ++i) {
        // Bytes 101 to 132 are all non-zero, so every byte survives; the match pair takes only the
        // first two, 101 and 102.
        full += static_cast<char>(i + 100);
        fullList.append(i + 100);
    }
    // Both decoders read the same bytes. For {0, 17, 3} the physical list keeps 17 and 3, but the
    // match pair looks only at {0, 17} and keeps 17. Match expectations are written unsigned to
    // mirror its uint entries.
    const struct {
        const char *what;
        QByteArray received;
        QVariantList physical, match;
    } cases[] = {
        {"good", bytes({0, 17, 3}), {17, 3}, {17u}},
        {"empty", QByteArray(), {}, {}},
        {"zero pair", bytes({0, 0}), {}, {}},
        {"largest allowed", full, fullList, {101u, 102u}},
        {"oversized: cut at the capacity", full + bytes({7}), fullList, {101u, 102u}},
        {"high byte unsigned", bytes({255}), {255}, {255u}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(daliPhysicalAddresses(exact(c.received)), c.physical) << c.what;
        EXPECT_EQ(daliMatchAddress(exact(c.received)), c.match) << c.what;
    }
}

TEST(DaliBuffers, MatchAddressPairWritesLowBytesOrNothing)
{
    // The three rejected lists must leave the buffer's old text in place.
    QByteArray buffer("unchanged");
    EXPECT_FALSE(daliMatchAddressBuffer({5}, &buffer));
    EXPECT_FALSE(daliMatchAddressBuffer({}, &buffer));
    EXPECT_FALSE(daliMatchAddressBuffer({1, 2, 3}, &buffer));
    EXPECT_EQ(buffer, QByteArray("unchanged"));
    // 300 keeps only its low byte, 44.
    ASSERT_TRUE(daliMatchAddressBuffer({300, 17}, &buffer));
    EXPECT_EQ(buffer, bytes({44, 17}));
}

TEST(DaliBuffers, FirmwareVersions)
{
    // "1:" plus 197 characters is exactly 199 bytes, the longest text read whole; appending
    // ",8:8.8" puts that piece past the limit.
    const QByteArray longest = QByteArray("1:") + QByteArray(DALI_FW_TEXT_MAX - 2, 'v');
    // In "empty parts accepted", ":" gives an empty address and version, "5:" an empty version,
    // and ":1.0" an empty address; only a missing colon or version "0.0" skips a piece. The NUL
    // case passes its length, 12, so the bytes after the NUL are present but ignored.
    const struct {
        const char *what;
        QByteArray text;
        QStringList addresses, versions;
    } cases[] = {
        {"good", "3:1.2,4:0.0,7,9:2.0", {"3", "9"}, {"1.2", "2.0"}},
        {"empty", "", {}, {}},
        {"empty parts accepted", ":,5:,:1.0", {"", "5", ""}, {"", "", "1.0"}},
        {"version ends at the next colon", "6:1.1:x", {"6"}, {"1.1"}},
        {"ends at the first NUL", QByteArray("3:1.2\0,4:9.9", 12), {"3"}, {"1.2"}},
        {"largest allowed", longest, {"1"}, {QString(longest.mid(2))}},
        {"oversized: cut after 199 bytes", longest + ",8:8.8", {"1"}, {QString(longest.mid(2))}},
        {"UTF-8 text", "a\xc3\xa4:1", {QString::fromUtf8("a\xc3\xa4")}, {"1"}},
    };
    for (const auto &c : cases) {
        const DaliFirmwareList list = daliFirmwareVersions(exact(c.text));
        EXPECT_EQ(list.addresses, c.addresses) << c.what;
        EXPECT_EQ(list.versions, c.versions) << c.what;
    }
}

}  // namespace
