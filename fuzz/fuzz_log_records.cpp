// Log records of any bytes and any announced count: one line per whole
// record up to the bound, each a JSON object whose msg is the record's text.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

#include "fuzz_check.h"
#include "logrecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < sizeof(quint32))
        return 0;
    quint32 count;
    memcpy(&count, data, sizeof(count));
    const QByteArray received(reinterpret_cast<const char *>(data) + sizeof(count),
                              static_cast<int>(size - sizeof(count)));
    const QStringList lines = logLines(received, count);
    const quint32 whole = static_cast<quint32>(received.size()) / LOG_RECORD_SIZE;
    FUZZ_CHECK(static_cast<quint32>(lines.size()) == qMin(whole, logRecordsToRead(count)));
    for (int i = 0; i < lines.size(); ++i) {
        LogRecord record;
        FUZZ_CHECK(logRecordAt(received, static_cast<quint32>(i), &record));
        QJsonParseError error;
        const QJsonObject line = QJsonDocument::fromJson(lines[i].toUtf8(), &error).object();
        FUZZ_CHECK(error.error == QJsonParseError::NoError);
        FUZZ_CHECK(line.keys() == (QStringList{"date", "level", "msg"}));
        FUZZ_CHECK(line.value("msg").toString() == record.text);
        FUZZ_CHECK(line.value("level").toString() == logLevelName(record.level));
    }
    LogRecord past;
    FUZZ_CHECK(!logRecordAt(received, whole, &past));
    return 0;
}
