// The display computer's local date and time, brought up to date on every
// refresh (the clock thread ticks it once a second), the three date/time
// settings of centrald, the date and time adjustments and the time zones.
#pragma once

#include <QStringList>
#include <mutex>

#include "abstracteventhandler.h"
#include "clockfields.h"

class DateTimeEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY monthChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY hourChanged)
    Q_PROPERTY(int hour12 READ hour12 NOTIFY hour12Changed)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(int second READ second NOTIFY secondChanged)
    Q_PROPERTY(int dowFirstDay READ dowFirstDay NOTIFY dowFirstDayChanged)
    Q_PROPERTY(qint64 epochSecs READ epochSecs NOTIFY epochSecsChanged)
    Q_PROPERTY(QStringList regions READ regions CONSTANT)
    CABIN_PROPERTY_RW(QString, timezone, setTimezone, timezoneChanged)
    CABIN_PROPERTY_RW(bool, ntp, setNtp, ntpChanged)
    CABIN_PROPERTY_RW(bool, dateFormat12Hour, setDateFormat12Hour, dateFormat12HourChanged)

    CABIN_NOTIFY(int, dayChanged, day)
    CABIN_NOTIFY(int, monthChanged, month)
    CABIN_NOTIFY(int, yearChanged, year)
    CABIN_NOTIFY(int, hourChanged, hour)
    CABIN_NOTIFY(int, hour12Changed, hour12)
    CABIN_NOTIFY(int, minuteChanged, minute)
    CABIN_NOTIFY(int, secondChanged, second)
    CABIN_NOTIFY(QString, timezoneChanged, timezone)
    CABIN_NOTIFY(int, dowFirstDayChanged, dow)
    CABIN_NOTIFY(bool, ntpChanged, ntp)
    CABIN_NOTIFY(bool, dateFormat12HourChanged, dateFormat12Hour)
    CABIN_NOTIFY(qint64, epochSecsChanged, epochSecs)

public:
    static DateTimeEventHandler &instance();
    DateTimeEventHandler();

    Q_INVOKABLE QStringList getTimezonesForRegion(const QString &region) const;

    void refresh(uint32_t stateval_id) override;

    int day() const { return clock().day; }
    int month() const { return clock().month; }
    int year() const { return clock().year; }
    int hour() const { return clock().hour; }
    int hour12() const { return hour12Of(clock().hour); }
    int minute() const { return clock().minute; }
    int second() const { return clock().second; }
    int dowFirstDay() const { return clock().dowFirstDay; }
    qint64 epochSecs() const { return clock().epochSecs; }
    QStringList regions() const;

    // Each sends the difference to the shown value, then re-reads everything.
    void setDay(int day);
    void setMonth(int month);
    void setYear(int year);
    void setHour(int hour);
    void setMinute(int minute);

private:
    ClockFields clock() const { return loaded(m_clock); }
    void refreshClock(uint32_t stateval_id);
    void adjust(uint16_t id, int shown, int wanted, const char *failureText);

    // Guards the clock fields and the settings values (the store lock).
    std::mutex m_clockMutex;
    // Keeps the hand-over of clock passes in the order they stored; a slot
    // that adjusts the date while a signal is delivered may take it again.
    std::recursive_mutex m_clockOrder;
    ClockFields m_clock;
};
