/*
 * Turns a broken-down local time into the clock fields and the signals that announce them, in
 * order. updateClock compares each field with the stored one, stores and records it when it
 * changed, and derives the first weekday and the 12-hour value from what it stored.
 */
#include "clockfields.h"

int dowFirstDay(int month, int year)
{
    const int a = month < 3 ? year : year - 2;
    const int z = month < 3 ? year - 1 : year;
    // January 2024: a=2024, z=2023, w=2024+2+5+505-20+5=2521, and (2521-1)%7=0, a Monday.
    const int w = a + (23 * month) / 9 + 5 + z / 4 + z / (-100) + z / 400;
    return (w - 1) % 7;
}

int hour12Of(int hour)
{
    const int twelve = hour % 12;
    return twelve == 0 ? 12 : twelve;
}

QVector<ClockEmission> updateClock(ClockFields &fields, const struct tm &local, qint64 now, bool all)
{
    QVector<ClockEmission> emissions;
    // Stores value when it changed (or all) and says whether it did.
    const auto take = [&](int &field, int value, ClockSignal signal) {
        if (!all && field == value)
            return false;
        field = value;
        emissions.append({signal, value});
        return true;
    };
    // A new month or year moves the first weekday, announced every time.
    const auto takeDowFirstDay = [&]() {
        fields.dowFirstDay = dowFirstDay(fields.month, fields.year);
        emissions.append({ClockSignal::DowFirstDay, fields.dowFirstDay});
    };
    take(fields.day, local.tm_mday, ClockSignal::Day);
    if (take(fields.month, local.tm_mon + 1, ClockSignal::Month))
        takeDowFirstDay();
    // When month and year change together, the first DowFirstDay emission uses the old year; the
    // one sent after Year carries the final value.
    if (take(fields.year, local.tm_year + 1900, ClockSignal::Year))
        takeDowFirstDay();
    if (take(fields.hour, local.tm_hour, ClockSignal::Hour))
        emissions.append({ClockSignal::Hour12, hour12Of(fields.hour)});
    take(fields.minute, local.tm_min, ClockSignal::Minute);
    take(fields.second, local.tm_sec, ClockSignal::Second);
    if (all || fields.epochSecs != now) {
        fields.epochSecs = now;
        emissions.append({ClockSignal::EpochSecs, now});
    }
    return emissions;
}
