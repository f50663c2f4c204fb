// Lists of the audio handler as they cross the socket: the web-radio stations
// (fixed records, read and written) and the file name lists. Only whole
// records within the bytes received are read; texts end at their NUL or at
// the end of their field.
#pragma once

#include <QByteArray>
#include <QStringList>

// A buffer length announced by centrald (name lists, station directory) is
// cut here before anything is allocated for it.
constexpr quint64 AUDIO_LIST_MAX_BYTES = 4 * 1024 * 1024;

// "name;address" per whole station record received, at most eight, UTF-8.
QStringList webradioStations(const QByteArray &received);

// The buffer to send for the entries, one record per entry and at most
// eight; each entry in the local 8-bit encoding, split at ";": the first
// part is the name, the last further part the address, each cut to its field.
QByteArray webradioUpload(const QStringList &entries);

// The names of a name list as the display shows them: the text up to its
// first NUL or the end received, split at ":", empty names dropped. When
// the bytes were cut from a longer buffer and the text runs to their end,
// its last name may be partial and is dropped too.
QStringList displayNameList(const QByteArray &received, bool cut = false);
