/*
 * Returns path, or fallback only where path is missing and fallback exists.
 */
#include "systemfont.h"

#include <QFileInfo>

QUrl systemFontUrl(const QString &path, const QString &fallback)
{
    return QUrl::fromLocalFile(QFileInfo::exists(path) || !QFileInfo::exists(fallback) ? path : fallback);
}
