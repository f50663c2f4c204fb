// The clock part of the date/time handler as plain computation: the fields
// it shows, which of them a new local time changes and the signals that
// announce them, in the order they are sent.
#pragma once

#include <QVector>
#include <QtGlobal>
#include <ctime>

struct ClockFields {
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dowFirstDay = 0;  // weekday of the first of the month, 0 = Monday
    qint64 epochSecs = 0;
};

enum class ClockSignal { Day, Month, Year, Hour, Hour12, Minute, Second, DowFirstDay, EpochSecs };

struct ClockEmission {
    ClockSignal signal;
    qint64 value;
    bool operator==(const ClockEmission &other) const { return signal == other.signal && value == other.value; }
};

// Weekday (0 = Monday) of the first day of month 1-12 of a Gregorian year.
int dowFirstDay(int month, int year);
// 1 to 12 for hours 0 to 23, 12 for midnight and noon.
int hour12Of(int hour);
// Brings fields up to the local time `local` at `now`: stores what changed,
// or everything with all, and returns the signals to send in their order.
QVector<ClockEmission> updateClock(ClockFields &fields, const struct tm &local, qint64 now, bool all);
