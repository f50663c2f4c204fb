// Station lists and name lists as tables of received buffers; each buffer is
// copied to exactly its length, so AddressSanitizer sees any read past it.
#include <gtest/gtest.h>

#include "audiolists.h"
#include "webradio_record.h"

namespace {

// Builds one record with the name at offset 0, the address at 200 and zero padding elsewhere;
// left() first cuts longer inputs to the field width.
QByteArray station(const QByteArray &name, const QByteArray &address)
{
    QByteArray bytes(static_cast<int>(WEBRADIO_RECORD_SIZE), '\0');
    bytes.replace(0, qMin(name.size(), 200), name.left(200));
    bytes.replace(200, qMin(address.size(), 1024), address.left(1024));
    return bytes;
}

QByteArray exact(const QByteArray &bytes)
{
    return QByteArray(bytes.constData(), bytes.size());
}

TEST(AudioLists, StationsFromWholeRecords)
{
    const QByteArray longName(200, 'n');
    const QByteArray longAddress(1024, 'a');
    // Nine records, one more than the limit, against the eight names expected from them.
    QByteArray nine;
    QStringList eight;
    for (int i = 0; i < 9; ++i) {
        nine += station(QByteArray::number(i), "u");
        if (i < 8)
            eight.append(QString::number(i) + ";u");
    }
    // The short case holds two whole records and only the start of the third. The unterminated
    // case fills both fields completely and expects 199 and 1023 characters back.
    const struct {
        const char *what;
        QByteArray received;
        QStringList stations;
    } cases[] = {
        {"good", station("Radio", "http://r/s") + station("Two", ""), {"Radio;http://r/s", "Two;"}},
        {"empty", QByteArray(), {}},
        {"short: partial third record ignored",
         (station("a", "1") + station("b", "2") + station("c", "3")).left(2500), {"a;1", "b;2"}},
        {"unterminated fields end before their last byte", station(longName, longAddress),
         {QString(longName.left(199)) + ";" + QString(longAddress.left(1023))}},
        {"largest allowed", nine.left(static_cast<int>(WEBRADIO_BUFFER_SIZE)), eight},
        {"oversized: at most eight", nine, eight},
        {"UTF-8 name", station("S\xc3\xbc" "d", "x"), {QString::fromUtf8("S\xc3\xbc" "d;x")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(webradioStations(exact(c.received)), c.stations) << c.what;
}

TEST(AudioLists, StationUpload)
{
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten.append(QString("s%1;http://x/%1").arg(i));
    // Uploads cut the fields to 199 and 1023 bytes, one short of their widths, and take the last
    // ";" part as the address.
    const struct {
        const char *what;
        QStringList entries;
        QByteArray sent;
    } cases[] = {
        {"good", {"Radio;http://r/s"}, station("Radio", "http://r/s")},
        {"empty", {}, QByteArray()},
        {"no address", {"Only"}, station("Only", "")},
        {"last part is the address", {"a;b;c"}, station("a", "c")},
        {"empty entry", {""}, station("", "")},
        {"oversized fields are cut", {QString(300, 'n') + ";" + QString(2000, 'a')},
         station(QByteArray(199, 'n'), QByteArray(1023, 'a'))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(webradioUpload(c.entries), c.sent) << c.what;
    // Ten entries fill exactly WEBRADIO_BUFFER_SIZE, and decoding that buffer gives back the first
    // eight entries, a round trip through both functions.
    const QByteArray sent = webradioUpload(ten);
    ASSERT_EQ(sent.size(), static_cast<int>(WEBRADIO_BUFFER_SIZE));
    EXPECT_EQ(webradioStations(sent), ten.mid(0, 8));
}

TEST(AudioLists, NameListsDropEmptyNames)
{
    // cut is false here, so a name running to the end of the bytes is kept, as with "a:bc".
    const struct {
        const char *what;
        QByteArray received;
        QStringList names;
    } cases[] = {
        {"good", "one.mp3:two.mp3", {"one.mp3", "two.mp3"}},
        {"empty", QByteArray(), {}},
        {"two colons", "x.mp3::y.mp3:", {"x.mp3", "y.mp3"}},
        {"ends at the first NUL", QByteArray("a:b\0c", 5), {"a", "b"}},
        {"unterminated ends at the bytes received", "a:bc", {"a", "bc"}},
        {"UTF-8", "Gr\xc3\xbc\xc3\x9f" "e.mp3", {QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e.mp3")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayNameList(exact(c.received)), c.names) << c.what;
}

// Bytes cut from a longer list: a name that runs to their end may be only
// the beginning of one and is dropped; a list that ended before is whole.
TEST(AudioLists, CutNameListsDropTheirLastName)
{
    // In the NUL case 18 bytes arrive but the text ends at the NUL after 15, so the cut can't fall
    // inside a name and both names are kept.
    const struct {
        const char *what;
        QByteArray received;
        QStringList names;
    } cases[] = {
        {"cut inside a name", "one.mp3:two.mp3:thr", {"one.mp3", "two.mp3"}},
        {"cut after a colon", "one.mp3:two.mp3:", {"one.mp3", "two.mp3"}},
        {"one partial name only", "one.m", {}},
        {"ended at a NUL before the cut", QByteArray("one.mp3:two.mp3\0xy", 18), {"one.mp3", "two.mp3"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayNameList(exact(c.received), true), c.names) << c.what;
}

}  // namespace
