// Log records of centrald: fixed 256-byte records back to back, each turned
// into one JSON line for the service log pages. Only whole records within the
// bytes received are read, and never more records than LOG_MAX_RECORDS.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

constexpr int LOG_RECORD_SIZE = 256;
constexpr int LOG_LEVEL_OFFSET = 0;
constexpr int LOG_TIME_OFFSET = 8;
constexpr int LOG_TEXT_OFFSET = 16;
constexpr int LOG_TEXT_SIZE = 240;
// A count announced by centrald is cut here: 2 MiB of records at most.
constexpr quint32 LOG_MAX_RECORDS = 8192;

struct LogRecord {
    quint8 level;
    qint64 time;  // seconds since the epoch
    QString text;
};

// Records to read for a count announced by centrald, at most LOG_MAX_RECORDS.
quint32 logRecordsToRead(quint32 announced);

// Record `index` of the received bytes; false when it is not wholly there.
// The text ends at its first NUL or at the end of its 240-byte field.
bool logRecordAt(const QByteArray &received, quint32 index, LogRecord *record);

// The translated level name: Info, Warnung, Fehler, Debug, else Sonstige.
QString logLevelName(quint8 level);

// {"date":"...","level":"...","msg":"..."} with every member escaped.
QString logLine(const LogRecord &record);

// One line per whole record received, in order, at most `count` lines and at
// most LOG_MAX_RECORDS.
QStringList logLines(const QByteArray &received, quint32 count);
