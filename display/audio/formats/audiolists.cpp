/*
 * Converts the audio lists between socket bytes and Qt strings: station records are decoded into
 * "name;address" strings or encoded from them, and name lists are split into display names. The
 * webradio_record_* and file_name_list_* helpers do the parsing; these functions adapt lengths,
 * encodings and the record limit.
 */
#include "audiolists.h"

#include <vector>

#include "file_name_list.h"
#include "webradio_record.h"

QStringList webradioStations(const QByteArray &received)
{
    QStringList stations;
    const auto *bytes = reinterpret_cast<const uint8_t *>(received.constData());
    const size_t size = static_cast<size_t>(received.size());
    const char *name;
    const char *address;
    size_t nameLength;
    size_t addressLength;
    // Stops at the first index the reader refuses, so a partial trailing record ends the list.
    for (int i = 0; webradio_record_get(bytes, size, i, &name, &nameLength, &address, &addressLength); ++i)
        stations.append(QString::fromUtf8(name, static_cast<int>(nameLength)) + QLatin1Char(';')
                        + QString::fromUtf8(address, static_cast<int>(addressLength)));
    return stations;
}

QByteArray webradioUpload(const QStringList &entries)
{
    // Entries past WEBRADIO_MAX_RECORDS are never encoded, so ten entries send eight records.
    const int count = qMin(entries.size(), WEBRADIO_MAX_RECORDS);
    std::vector<QByteArray> encoded;
    std::vector<const char *> texts;
    std::vector<size_t> lengths;
    for (int i = 0; i < count; ++i)
        encoded.push_back(entries[i].toLocal8Bit());
    for (const QByteArray &entry : encoded) {
        texts.push_back(entry.constData());
        lengths.push_back(static_cast<size_t>(entry.size()));
    }
    QByteArray buffer(static_cast<int>(WEBRADIO_BUFFER_SIZE), '\0');
    size_t length = 0;
    webradio_records_encode(texts.data(), lengths.data(), count, reinterpret_cast<uint8_t *>(buffer.data()),
                            static_cast<size_t>(buffer.size()), &length);
    // The zero-filled buffer is cut to the length the encoder reports, so no entries give an empty
    // array.
    buffer.truncate(static_cast<int>(length));
    return buffer;
}

QStringList displayNameList(const QByteArray &received, bool cut)
{
    QStringList names;
    const FileNameList list = file_name_list_from_buffer(received.constData(), static_cast<size_t>(received.size()));
    // Only cut bytes whose text has no NUL before their end can end in a partial name; for
    // example, "one.mp3:two.mp3:thr" gives only the first two names.
    const bool lastPartial = cut && list.length == static_cast<size_t>(received.size());
    size_t cursor = 0;
    const char *part;
    size_t partLength;
    while (file_name_list_next(&list, &cursor, &part, &partLength)) {
        // The cursor passes the text's end after the last part.
        if (lastPartial && cursor > list.length)
            break;
        if (partLength > 0)
            names.append(QString::fromUtf8(part, static_cast<int>(partLength)));
    }
    return names;
}
