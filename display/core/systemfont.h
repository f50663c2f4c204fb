// Where the second face of the root window comes from.
#pragma once

#include <QString>
#include <QUrl>

// The cabins keep DejaVu Sans at `path`; Debian keeps it in a folder of its
// own, `fallback`, which serves only where `path` is missing.
QUrl systemFontUrl(const QString &path = QStringLiteral("/usr/share/fonts/truetype/DejaVuSans.ttf"),
                   const QString &fallback = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
