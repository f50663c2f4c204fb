// The audio handler's lists of any bytes: at most eight stations, an upload
// of the input's lines reads back as one station per line, name lists
// without empty names.
#include <QByteArray>
#include <QStringList>

#include "audiolists.h"
#include "fuzz_check.h"
#include "webradio_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray received(reinterpret_cast<const char *>(data), static_cast<int>(size));

    const QStringList stations = webradioStations(received);
    FUZZ_CHECK(stations.size() == webradio_record_count(size));
    for (const QString &station : stations)
        FUZZ_CHECK(station.contains(QLatin1Char(';')));

    const QStringList entries = QString::fromUtf8(received).split(QLatin1Char('\n'));
    const QByteArray upload = webradioUpload(entries);
    const int records = qMin(entries.size(), WEBRADIO_MAX_RECORDS);
    FUZZ_CHECK(upload.size() == records * static_cast<int>(WEBRADIO_RECORD_SIZE));
    FUZZ_CHECK(webradioStations(upload).size() == records);

    for (const QString &name : displayNameList(received))
        FUZZ_CHECK(!name.isEmpty() && !name.contains(QLatin1Char(':')));
    return 0;
}
