/*
 * Turns a buffer of fixed-size log records from centrald into JSON text lines. logLines caps the
 * announced count with logRecordsToRead and pulls each whole record out with logRecordAt. logLine
 * then formats the record from the local date given by logDate, the translated name given by
 * logLevelName and the message, each run through jsonEscaped. Reading stops at the first record
 * that is not wholly inside the received bytes.
 */
#include "logrecords.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>
#include <ctime>

namespace {

// Indexed by the record's level byte, and index 0 is also the fallback for levels past the end.
// The strings are only marked here and are translated at lookup under the same context.
const char *const LEVEL_NAMES[] = {
    QT_TRANSLATE_NOOP("StatusMenuEventHandler", "Sonstige"),
    QT_TRANSLATE_NOOP("StatusMenuEventHandler", "Info"),
    QT_TRANSLATE_NOOP("StatusMenuEventHandler", "Warnung"),
    QT_TRANSLATE_NOOP("StatusMenuEventHandler", "Fehler"),
    QT_TRANSLATE_NOOP("StatusMenuEventHandler", "Debug"),
};

// Local time as dd.mm.yy HH:MM:SS; empty for a time the C library cannot
// represent, so that a wild value still gives a line.
QString logDate(qint64 seconds)
{
    const time_t time = static_cast<time_t>(seconds);
    struct tm local;
    char text[32];
    if (localtime_r(&time, &local) == nullptr)
        return QString();
    // strftime returns 0 when the text does not fit, which also gives an empty date.
    const size_t length = strftime(text, sizeof(text), "%d.%m.%y %H:%M:%S", &local);
    return QString::fromLatin1(text, static_cast<int>(length));
}

// Contents of a JSON string as RFC 8259 requires.
QString jsonEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '"' || u == '\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u < 0x20) {
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

quint32 logRecordsToRead(quint32 announced)
{
    // An announced 0xffffffff gives 8192, while 3 gives 3.
    return announced < LOG_MAX_RECORDS ? announced : LOG_MAX_RECORDS;
}

bool logRecordAt(const QByteArray &received, quint32 index, LogRecord *record)
{
    // Counts only complete records: 600 bytes hold two, so index 2 returns false and the 88-byte
    // tail is ignored.
    const quint32 whole = static_cast<quint32>(received.size()) / LOG_RECORD_SIZE;
    if (index >= whole)
        return false;
    const char *bytes = received.constData() + static_cast<qsizetype>(index) * LOG_RECORD_SIZE;
    const char *text = bytes + LOG_TEXT_OFFSET;
    const void *nul = memchr(text, '\0', LOG_TEXT_SIZE);
    // Without a NUL the whole 240-byte field is taken as text.
    const int length = nul ? static_cast<int>(static_cast<const char *>(nul) - text) : LOG_TEXT_SIZE;
    record->level = static_cast<quint8>(bytes[LOG_LEVEL_OFFSET]);
    record->time = qFromLittleEndian<qint64>(bytes + LOG_TIME_OFFSET);
    record->text = QString::fromUtf8(text, length);
    return true;
}

QString logLevelName(quint8 level)
{
    // Levels 5 and above fall back to index 0, so 255 gives Sonstige.
    const size_t index = level < sizeof(LEVEL_NAMES) / sizeof(LEVEL_NAMES[0]) ? level : 0;
    return QCoreApplication::translate("StatusMenuEventHandler", LEVEL_NAMES[index]);
}

QString logLine(const LogRecord &record)
{
    // One pass of arg(): a "%1" inside the text is not replaced again.
    return QStringLiteral("{\"date\":\"%1\",\"level\":\"%2\",\"msg\":\"%3\"}")
        .arg(jsonEscaped(logDate(record.time)), jsonEscaped(logLevelName(record.level)),
             jsonEscaped(record.text));
}

QStringList logLines(const QByteArray &received, quint32 count)
{
    QStringList lines;
    const quint32 wanted = logRecordsToRead(count);
    LogRecord record;
    // Stops at the cap or at the first missing whole record, whichever comes first. A count of 9
    // with one record received gives one line.
    for (quint32 i = 0; i < wanted && logRecordAt(received, i, &record); ++i)
        lines.append(logLine(record));
    return lines;
}
