#include "datetimeeventhandler.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "timezones.h"

DateTimeEventHandler &DateTimeEventHandler::instance()
{
    // The clock thread may ask first; the static's construction runs once.
    static auto *handler = new DateTimeEventHandler;
    return *handler;
}

DateTimeEventHandler::DateTimeEventHandler() : AbstractEventHandler(QStringLiteral("dateTimeHandler"))
{
    using H = DateTimeEventHandler;
    // Made by the clock thread if it asks first: the values still belong to
    // the GUI thread, where QML reads them.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    setStoreLock(&m_clockMutex);
    setTable({
        value(SV_TIMEZONE, &H::m_timezone, &H::timezoneChanged, "Failed to get timezone"),
        value(SV_NTP, &H::m_ntp, &H::ntpChanged, "Failed to get ntp setting"),
        value(SV_DATE_FORMAT_12HOUR, &H::m_dateFormat12Hour, &H::dateFormat12HourChanged,
              "Failed to get 12 hour date format"),
    });
    refresh(0);
}

void DateTimeEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
    refreshClock(stateval_id);
}

// Runs for every id. Fields are compared and stored under the clock lock;
// the signals follow in a pass of their own, and passes of two threads are
// handed over in the order they stored.
void DateTimeEventHandler::refreshClock(uint32_t stateval_id)
{
    std::lock_guard<std::recursive_mutex> order(m_clockOrder);
    runPass(stateval_id, [this](Pass &pass) {
        QVector<ClockEmission> emissions;
        {
            std::lock_guard<std::mutex> locker(m_clockMutex);
            const time_t now = time(nullptr);
            struct tm local;
            if (!localtime_r(&now, &local)) {
                fprintf(stderr, "Failed to get datetime info: %s\n", strerror(errno));
                return;
            }
            emissions = updateClock(m_clock, local, static_cast<qint64>(now), pass.all());
        }
        using H = DateTimeEventHandler;
        static void (H::*const intSignals[])(int) = {
            &H::dayChanged,    &H::monthChanged,  &H::yearChanged,         &H::hourChanged,
            &H::hour12Changed, &H::minuteChanged, &H::secondChanged,       &H::dowFirstDayChanged,
        };
        for (const ClockEmission &emission : qAsConst(emissions)) {
            if (emission.signal == ClockSignal::EpochSecs)
                stageSignal(pass, &H::epochSecsChanged, emission.value);
            else
                stageSignal(pass, intSignals[int(emission.signal)], int(emission.value));
        }
    });
}

QStringList DateTimeEventHandler::regions() const
{
    QStringList names;
    for (const TimezoneRegion &region : timezoneRegions())
        names << region.region;
    return names;
}

QStringList DateTimeEventHandler::getTimezonesForRegion(const QString &region) const
{
    for (const TimezoneRegion &entry : timezoneRegions()) {
        if (entry.region == region)
            return entry.zones;
    }
    return {};
}

// The difference travels as the 32-bit two's complement of (wanted - shown);
// centrald wraps the date. A failed request is still followed by a re-read.
void DateTimeEventHandler::adjust(uint16_t id, int shown, int wanted, const char *failureText)
{
    const qint64 difference = qint64(wanted) - qint64(shown);
    write(id, static_cast<uint32_t>(difference), failureText);
    refresh(0);
}

void DateTimeEventHandler::setDay(int day)
{
    adjust(SV_DATE_ADJUST_DAY, this->day(), day,
           QT_TRANSLATE_NOOP("DateTimeEventHandler", "Failed to adjust date day"));
}

void DateTimeEventHandler::setMonth(int month)
{
    adjust(SV_DATE_ADJUST_MONTH, this->month(), month,
           QT_TRANSLATE_NOOP("DateTimeEventHandler", "Failed to adjust date month"));
}

void DateTimeEventHandler::setYear(int year)
{
    adjust(SV_DATE_ADJUST_YEAR, this->year(), year,
           QT_TRANSLATE_NOOP("DateTimeEventHandler", "Failed to adjust date year"));
}

void DateTimeEventHandler::setHour(int hour)
{
    adjust(SV_DATE_ADJUST_HOUR, this->hour(), hour,
           QT_TRANSLATE_NOOP("DateTimeEventHandler", "Failed to adjust date hour"));
}

void DateTimeEventHandler::setMinute(int minute)
{
    adjust(SV_DATE_ADJUST_MINUTE, this->minute(), minute,
           QT_TRANSLATE_NOOP("DateTimeEventHandler", "Failed to adjust date minute"));
}

void DateTimeEventHandler::setTimezone(QString timezone)
{
    write(SV_TIMEZONE, timezone, QT_TRANSLATE_NOOP("DateTimeEventHandler", "Failed to set timezone"));
}

void DateTimeEventHandler::setNtp(bool ntp)
{
    write(SV_NTP, ntp, QT_TRANSLATE_NOOP("DateTimeEventHandler", "Failed to set ntp configuration"));
}

void DateTimeEventHandler::setDateFormat12Hour(bool dateFormat12Hour)
{
    write(SV_DATE_FORMAT_12HOUR, dateFormat12Hour,
          QT_TRANSLATE_NOOP("DateTimeEventHandler", "Failed to set 12 hour dateformat"));
}
