// Log records as tables of received buffers: each buffer is copied to exactly
// its received length, so AddressSanitizer sees any read past it.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cstdlib>
#include <ctime>

#include "logrecords.h"

namespace {

// Builds one 256-byte record from a level byte, a little-endian time and text cut to 240 bytes.
// Every other byte stays zero, so a shorter text is followed by a NUL.
QByteArray record(quint8 level, qint64 time, const QByteArray &text)
{
    QByteArray bytes(LOG_RECORD_SIZE, '\0');
    bytes[LOG_LEVEL_OFFSET] = static_cast<char>(level);
    qToLittleEndian<qint64>(time, bytes.data() + LOG_TIME_OFFSET);
    // Replacing exactly as many bytes as are inserted keeps the record at 256 bytes.
    bytes.replace(LOG_TEXT_OFFSET, qMin(text.size(), LOG_TEXT_SIZE), text.left(LOG_TEXT_SIZE));
    return bytes;
}

QJsonObject parsed(const QString &line)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    // A parse failure is reported but the test goes on with an empty object, so the later
    // comparison of that case fails as well.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return document.object();
}

class LogRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Dates are formatted in local time, so the zone is pinned to UTC to match the expected
        // date strings.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

struct BufferCase {
    const char *what;
    QByteArray received;
    quint32 count;
    // The msg member of every produced line, in order.
    QStringList messages;
};

TEST_F(LogRecords, OnlyWholeRecordsUpToTheCount)
{
    const QByteArray full(LOG_TEXT_SIZE, 'x');
    const BufferCase cases[] = {
        {"good", record(1, 0, "one") + record(3, 0, "two"), 2, {"one", "two"}},
        {"empty", QByteArray(), 5, {}},
        {"count 0", record(1, 0, "one"), 0, {}},
        {"short: partial second record", record(1, 0, "one") + record(1, 0, "two").left(100), 2, {"one"}},
        {"fewer bytes than announced", record(1, 0, "one"), 9, {"one"}},
        {"more records than announced", record(1, 0, "one") + record(1, 0, "two"), 1, {"one"}},
        {"unterminated text ends at its field", record(1, 0, full), 1, {QString(full)}},
        {"text stops at its first NUL", record(1, 0, QByteArray("ab\0cd", 5)), 1, {"ab"}},
        {"invalid UTF-8 stays text", record(1, 0, "a\xff" "b"), 1, {QString::fromUtf8("a\xff" "b")}},
    };
    for (const BufferCase &c : cases) {
        const QByteArray exact(c.received.constData(), c.received.size());
        const QStringList lines = logLines(exact, c.count);
        QStringList messages;
        for (const QString &line : lines)
            messages.append(parsed(line).value("msg").toString());
        EXPECT_EQ(messages, c.messages) << c.what;
    }
}

TEST_F(LogRecords, LineHasDateLevelAndEscapedMessage)
{
    // 05.03.24 14:07:09 UTC
    const qint64 time = 1709647629;
    struct LineCase {
        quint8 level;
        QByteArray text;
        QString line;
    } cases[] = {
        {1, "Start", R"({"date":"05.03.24 14:07:09","level":"Info","msg":"Start"})"},
        {3, "say \"hi\"", R"({"date":"05.03.24 14:07:09","level":"Fehler","msg":"say \"hi\""})"},
        {7, "a\\b\n%1", R"({"date":"05.03.24 14:07:09","level":"Sonstige","msg":"a\\b\u000a%1"})"},
    };
    for (const LineCase &c : cases) {
        const QStringList lines = logLines(record(c.level, time, c.text), 1);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], c.line);
        EXPECT_EQ(parsed(lines[0]).value("msg").toString(), QString::fromUtf8(c.text));
    }
}

TEST_F(LogRecords, LevelNames)
{
    const QStringList names = {logLevelName(0), logLevelName(1), logLevelName(2), logLevelName(3),
                               logLevelName(4), logLevelName(5), logLevelName(255)};
    EXPECT_EQ(names, (QStringList{"Sonstige", "Info", "Warnung", "Fehler", "Debug", "Sonstige", "Sonstige"}));
}

TEST_F(LogRecords, WildTimeStillGivesAParsableLine)
{
    // Both ends of qint64 and -1. Only the presence of a date member is checked, whatever its
    // text.
    for (qint64 time : {std::numeric_limits<qint64>::min(), qint64(-1), std::numeric_limits<qint64>::max()})
        EXPECT_TRUE(parsed(logLines(record(2, time, "t"), 1).value(0)).contains("date"));
}

TEST_F(LogRecords, AnnouncedCountIsBounded)
{
    EXPECT_EQ(logRecordsToRead(0), 0u);
    EXPECT_EQ(logRecordsToRead(LOG_MAX_RECORDS), LOG_MAX_RECORDS);
    EXPECT_EQ(logRecordsToRead(0xffffffffu), LOG_MAX_RECORDS);
    // The largest allowed: every record of a full buffer, none beyond.
    QByteArray largest;
    // The <= builds 8193 records, one beyond LOG_MAX_RECORDS, so only the bound can stop the
    // reading at 8192.
    for (quint32 i = 0; i <= LOG_MAX_RECORDS; ++i)
        largest += record(4, 0, "r");
    EXPECT_EQ(logLines(largest, 0xffffffffu).size(), static_cast<int>(LOG_MAX_RECORDS));
}

}  // namespace
