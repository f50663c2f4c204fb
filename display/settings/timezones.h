// The time-zone regions the date/time page offers, each with its zone names
// (location names of the IANA database, old aliases included). A zone is
// written to centrald as region, "/", name.
#pragma once

#include <QStringList>
#include <QVector>

struct TimezoneRegion {
    QString region;
    QStringList zones;
};

// 16 regions in byte-wise ascending order of their names, 516 zone names.
const QVector<TimezoneRegion> &timezoneRegions();
