// The date/time handler's computed parts: the first weekday of a month, the
// 12-hour field, which clock signals a new time sends, the adjustments as
// signed differences, the time-zone table and the clock under two threads.
#include <QDate>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <thread>

#include "areatest.h"
#include "clockfields.h"
#include "coretest.h"
#include "datetimeeventhandler.h"

// Registers ClockFields with QVariant, so QTest::addColumn<ClockFields> and QFETCH can carry whole
// clock states in update_data rows.
Q_DECLARE_METATYPE(ClockFields)

namespace {

// Lays out the fields as struct tm counts them, with years since 1900 and months from 0. For
// example, 2024-06-13 becomes tm_year 124 and tm_mon 5. The = {} leaves tm_wday, tm_yday and
// tm_isdst at zero.
struct tm localTime(int year, int month, int day, int hour, int minute, int second)
{
    struct tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return local;
}

// Builds a clock state as the handler holds it before a tick. dowFirstDay comes from the code
// under test rather than from the row. For example, fields(2024, 6, 13, ...) gets dowFirstDay(6,
// 2024), which is 5 because June 1, 2024 is a Saturday.
ClockFields fields(int year, int month, int day, int hour, int minute, int second, qint64 epoch)
{
    ClockFields clock;
    clock.year = year;
    clock.month = month;
    clock.day = day;
    clock.hour = hour;
    clock.minute = minute;
    clock.second = second;
    clock.dowFirstDay = dowFirstDay(month, year);
    clock.epochSecs = epoch;
    return clock;
}

// Turns each emission into "name value" by indexing NAMES with the emission's signal number. NAMES
// must therefore list the signals in the enum's order. Comparing text lists makes a mismatch
// readable in the failure message.
QStringList signalTexts(const QVector<ClockEmission> &emissions)
{
    static const char *const NAMES[] = {"day",    "month",  "year",        "hour",     "hour12",
                                        "minute", "second", "dowFirstDay", "epochSecs"};
    QStringList texts;
    for (const ClockEmission &emission : emissions)
        texts << QStringLiteral("%1 %2").arg(NAMES[int(emission.signal)]).arg(emission.value);
    return texts;
}

}  // namespace

class SettingsClockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstWeekday_data();
    void firstWeekday();
    void firstWeekdayOfEveryMonth();
    void hour12_data();
    void hour12();
    void update_data();
    void update();
    void adjustments_data();
    void adjustments();
    void failedAdjustmentStillReReads();
    void timezones_data();
    void timezones();
    void regionsInTableOrder();
    void refreshEmitsAllForZeroOnly();
    void unrelatedIdReadsNothingButTicksTheClock();
    void clockThreadBesideTheGui();
    void madeByTheClockThread();
    void metaObjectOrder();

private:
    QString run(const char *script);

    // Declared before m_engine, so it is constructed first and destroyed after the engine.
    StandIn m_standIn;
    QQmlEngine m_engine;
};

// CppOwnership stops the engine from deleting the shared handler when its script wrapper is
// collected. setEngine lets the handler's failures surface as errors thrown in that engine, which
// run() catches. The global "h" is what every script writes to.
void SettingsClockTest::initTestCase()
{
    DateTimeEventHandler &handler = DateTimeEventHandler::instance();
    QQmlEngine::setObjectOwnership(&handler, QQmlEngine::CppOwnership);
    handler.setEngine(&m_engine);
    m_engine.globalObject().setProperty(QStringLiteral("h"), m_engine.newQObject(&handler));
}

void SettingsClockTest::firstWeekday_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("dow");
    // Monday counts as 0 and Sunday as 6. For example, January 1, 2024 is a Monday (0) and
    // September 1, 2024 is a Sunday (6).
    QTest::newRow("January 2024, Monday") << 1 << 2024 << 0;
    QTest::newRow("September 2024, Sunday") << 9 << 2024 << 6;
    QTest::newRow("February 2023, Wednesday") << 2 << 2023 << 2;
    QTest::newRow("January 2023, Sunday") << 1 << 2023 << 6;
    QTest::newRow("March 2000, Wednesday") << 3 << 2000 << 2;
    QTest::newRow("January of year 1, Monday") << 1 << 1 << 0;
}

void SettingsClockTest::firstWeekday()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, dow);
    QCOMPARE(dowFirstDay(month, year), dow);
}

// The Gregorian calendar as QDate knows it, from year 1 on.
void SettingsClockTest::firstWeekdayOfEveryMonth()
{
    for (int year = 1; year <= 2500; year++) {
        for (int month = 1; month <= 12; month++) {
            // QDate::dayOfWeek runs from Monday 1 to Sunday 7, so subtracting one gives
            // dowFirstDay's 0 to 6. QFAIL names the first year-month that differs across the 30000
            // months checked.
            const int expected = QDate(year, month, 1).dayOfWeek() - 1;
            if (dowFirstDay(month, year) != expected)
                QFAIL(qPrintable(QStringLiteral("%1-%2").arg(year).arg(month)));
        }
    }
}

void SettingsClockTest::hour12_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("twelve");
    // Midnight maps to 12, not 0, and afternoon hours wrap, so 13 becomes 1 and 23 becomes 11.
    QTest::newRow("midnight") << 0 << 12;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("eleven") << 11 << 11;
    QTest::newRow("noon") << 12 << 12;
    QTest::newRow("13") << 13 << 1;
    QTest::newRow("23") << 23 << 11;
}

void SettingsClockTest::hour12()
{
    QFETCH(int, hour);
    QFETCH(int, twelve);
    QCOMPARE(hour12Of(hour), twelve);
}

// Each row starts from a clock state and applies a local date and time at epoch 1718272800. It
// lists the signals updateClock reports, in order, and gives the first weekday it must leave
// behind.
void SettingsClockTest::update_data()
{
    QTest::addColumn<ClockFields>("before");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("signalsSent");
    QTest::addColumn<int>("dowAfter");

    const qint64 t = 1718272799;  // any second; only its change counts
    // Only the second moves, from 30 to 31, so apart from epochSecs no other field is reported.
    QTest::newRow("a normal second") << fields(2024, 6, 13, 10, 15, 30, t) << 10 << 15 << 31 << QDate(2024, 6, 13)
                                     << false << QStringList{"second 31", "epochSecs 1718272800"} << 5;
    // 11:59:59 to 12:00:00 changes hour from 11 to 12 and hour12 from 11 to 12, so both are sent
    // along with minute and second.
    QTest::newRow("noon") << fields(2024, 6, 13, 11, 59, 59, t) << 12 << 0 << 0 << QDate(2024, 6, 13) << false
                          << QStringList{"hour 12", "hour12 12", "minute 0", "second 0", "epochSecs 1718272800"} << 5;
    // dowFirstDay is sent twice. After the month changes it is recomputed with the old year
    // (January 2023 starts on Sunday, 6). After the year becomes 2024 it becomes 0 (Monday).
    QTest::newRow("turn of the year")
        << fields(2023, 12, 31, 23, 59, 59, t) << 0 << 0 << 0 << QDate(2024, 1, 1) << false
        << QStringList{"day 1",    "month 1",   "dowFirstDay 6", "year 2024", "dowFirstDay 0",
                       "hour 0",   "hour12 12", "minute 0",      "second 0",  "epochSecs 1718272800"}
        << 0;
    // With all set, every field is sent even though none changed. dowFirstDay appears twice with 6
    // for September 2024, and hour 13 gives hour12 1.
    QTest::newRow("nothing changed, all") << fields(2024, 9, 5, 13, 4, 2, 1718272800) << 13 << 4 << 2
                                          << QDate(2024, 9, 5) << true
                                          << QStringList{"day 5",     "month 9",   "dowFirstDay 6", "year 2024",
                                                         "dowFirstDay 6", "hour 13", "hour12 1",      "minute 4",
                                                         "second 2",  "epochSecs 1718272800"}
                                          << 6;
    // The same state and epoch without all sends nothing at all.
    QTest::newRow("nothing changed") << fields(2024, 9, 5, 13, 4, 2, 1718272800) << 13 << 4 << 2 << QDate(2024, 9, 5)
                                     << false << QStringList{} << 6;
}

void SettingsClockTest::update()
{
    QFETCH(ClockFields, before);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QDate, date);
    QFETCH(bool, all);
    QFETCH(QStringList, signalsSent);
    QFETCH(int, dowAfter);
    // updateClock changes its argument in place. A copy keeps the row's data intact, and the
    // checks below require every field to hold the new time whatever signals were sent.
    ClockFields clock = before;
    const struct tm local = localTime(date.year(), date.month(), date.day(), hour, minute, second);
    QCOMPARE(signalTexts(updateClock(clock, local, 1718272800, all)), signalsSent);
    QCOMPARE(clock.day, date.day());
    QCOMPARE(clock.month, date.month());
    QCOMPARE(clock.year, date.year());
    QCOMPARE(clock.hour, hour);
    QCOMPARE(clock.minute, minute);
    QCOMPARE(clock.second, second);
    QCOMPARE(clock.dowFirstDay, dowAfter);
    QCOMPARE(clock.epochSecs, qint64(1718272800));
}

QString SettingsClockTest::run(const char *script)
{
    // The try/catch turns a thrown error into its message and success into the empty string. A
    // test can therefore compare a script's outcome as plain text.
    const QJSValue result = m_engine.evaluate(
        QStringLiteral("(function() { try { %1; return '' } catch (e) { return e.message } })()").arg(script));
    return result.toString();
}

// Each property maps to its own adjust id, from 359 for day to 363 for minute. A step of 0 still
// sends a request and still fails with the text when faulted.
void SettingsClockTest::adjustments_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("failure");
    QTest::newRow("day back five") << "day" << 359 << -5 << "Failed to adjust date day";
    QTest::newRow("day unchanged") << "day" << 359 << 0 << "Failed to adjust date day";
    QTest::newRow("month back one") << "month" << 360 << -1 << "Failed to adjust date month";
    QTest::newRow("year forward one") << "year" << 361 << 1 << "Failed to adjust date year";
    QTest::newRow("hour forward twelve") << "hour" << 362 << 12 << "Failed to adjust date hour";
    QTest::newRow("minute back one") << "minute" << 363 << -1 << "Failed to adjust date minute";
}

// One signed difference to the shown value, carried as a 32-bit int, then
// a re-read of every setting; a refused adjustment raises its text.
void SettingsClockTest::adjustments()
{
    QFETCH(QString, property);
    QFETCH(int, id);
    QFETCH(int, step);
    QFETCH(QString, failure);
    // Clearing the journal first makes journal[0] the adjustment request itself.
    sim_journal_clear(m_standIn.sim());
    // The script reads the shown value and adds the step, so the handler receives the sum and
    // sends only the difference. For "day back five" the script is h.day = h.day + (-5). The
    // parentheses keep a negative step valid script.
    const QByteArray script = QStringLiteral("h.%1 = h.%1 + (%2)").arg(property).arg(step).toUtf8();
    QCOMPARE(run(script.constData()), QString());
    const std::vector<SimRequest> journal = sim_journal(m_standIn.sim());
    QVERIFY(!journal.empty());
    QCOMPARE(journal[0].command, uint16_t(IPC_CMD_SET_INT));
    QCOMPARE(int(journal[0].id), id);
    QCOMPARE(journal[0].origin, uint32_t(ORIGIN_USER));
    // The value is journaled as text. stoul followed by the casts to uint32_t and int32_t gives
    // back the signed step either way. For example, -5 carried as 4294967291 returns to -5.
    QCOMPARE(int32_t(uint32_t(std::stoul(journal[0].value))), step);
    // After the request come the reads of 357, 356 and 358, in that order.
    QCOMPARE(journalReads({journal.begin() + 1, journal.end()}),
             (QStringList{"30 357", "10 356", "10 358"}));

    // A fault on this id's SET_INT makes the same script throw the id's own failure text.
    SimFault fault{SIM_FAULT_ERROR};
    fault.command = IPC_CMD_SET_INT;
    fault.id = id;
    sim_add_fault(m_standIn.sim(), fault);
    QCOMPARE(run(script.constData()), failure);
}

void SettingsClockTest::failedAdjustmentStillReReads()
{
    // The fault is added before the journal is cleared, so the journal holds only what the script
    // causes.
    SimFault fault{SIM_FAULT_ERROR};
    fault.command = IPC_CMD_SET_INT;
    fault.id = SV_DATE_ADJUST_HOUR;
    sim_add_fault(m_standIn.sim(), fault);
    sim_journal_clear(m_standIn.sim());
    QCOMPARE(run("h.hour = h.hour - 1"), QStringLiteral("Failed to adjust date hour"));
    // The refused request (id 362) comes first. The three reads still follow it, in the same order
    // as after a successful adjustment.
    QCOMPARE(journalReads(sim_journal(m_standIn.sim())), (QStringList{"21 362", "30 357", "10 356", "10 358"}));
}

// Regions match exactly and case-sensitively, so "europe", "" and a full zone name give nothing.
// Zones come without the region prefix, such as "Amsterdam", but keep any deeper path, such as
// "Argentina/Buenos_Aires".
void SettingsClockTest::timezones_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("contained");
    QTest::newRow("Europe") << "Europe" << 63 << "Amsterdam" << "Berlin";
    QTest::newRow("Australia") << "Australia" << 23 << "ACT" << "Broken_Hill";
    QTest::newRow("America") << "America" << 167 << "Adak" << "Argentina/Buenos_Aires";
    QTest::newRow("Universal") << "Universal" << 1 << "UTC" << "UTC";
    QTest::newRow("lower case") << "europe" << 0 << "" << "";
    QTest::newRow("empty") << "" << 0 << "" << "";
    QTest::newRow("a zone, not a region") << "Europe/Berlin" << 0 << "" << "";
}

void SettingsClockTest::timezones()
{
    QFETCH(QString, region);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, contained);
    const QStringList zones = DateTimeEventHandler::instance().getTimezonesForRegion(region);
    QCOMPARE(zones.size(), count);
    // When no zone is expected, there is no first zone or member to check.
    if (count == 0)
        return;
    QCOMPARE(zones.first(), first);
    QVERIFY(zones.contains(contained));
}

void SettingsClockTest::regionsInTableOrder()
{
    // regions is a constant property. Its 16 entries run from Africa to Universal, with US
    // directly before Universal.
    const QStringList regions = DateTimeEventHandler::instance().property("regions").toStringList();
    QCOMPARE(regions.size(), 16);
    QCOMPARE(regions.first(), QStringLiteral("Africa"));
    QCOMPARE(regions.last(), QStringLiteral("Universal"));
    QCOMPARE(regions.indexOf("US") + 1, regions.indexOf("Universal"));
    int zones = 0;
    for (const QString &region : regions)
        zones += DateTimeEventHandler::instance().getTimezonesForRegion(region).size();
    // Summing over every region must give 516 zones.
    QCOMPARE(zones, 516);
    QStringList australia = DateTimeEventHandler::instance().getTimezonesForRegion("Australia");
    QVERIFY(australia.contains("Brisbane") && australia.contains("Broken_Hill"));
}

// refresh(0) sends every clock signal (the first weekday twice) and the three
// settings; a second later refresh(1) sends only what moved.
void SettingsClockTest::refreshEmitsAllForZeroOnly()
{
    DateTimeEventHandler &handler = DateTimeEventHandler::instance();
    const QMetaObject &meta = DateTimeEventHandler::staticMetaObject;
    // One spy per signal of the class, keyed by the name without parameters. For example,
    // "secondChanged(int)" becomes "secondChanged".
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    for (const QString &signal : methodSignatures(meta, QMetaMethod::Signal))
        spies[signal.section('(', 0, 0)] = std::make_unique<QSignalSpy>(&handler, meta.method(meta.indexOfSignal(
                                                                                   qPrintable(signal))));
    handler.refresh(0);
    for (const auto &spy : spies)
        QCOMPARE(spy.second->count(), spy.first == "dowFirstDayChanged" ? 2 : 1);
    QCOMPARE(spies["epochSecsChanged"]->at(0).at(0).toLongLong(), handler.epochSecs());
    // The epoch sent must be the system time, allowing at most one second of drift between the two
    // reads.
    QVERIFY(qAbs(handler.epochSecs() - qint64(time(nullptr))) <= 1);
    QCOMPARE(handler.hour12(), hour12Of(handler.hour()));

    for (const auto &spy : spies)
        spy.second->clear();
    // The comma operator calls refresh(1) on every retry. The loop keeps trying for up to 2.5 s
    // until the system second advances and epochSecsChanged fires.
    QTRY_VERIFY_WITH_TIMEOUT((handler.refresh(1), spies["epochSecsChanged"]->count() > 0), 2500);
    // Id 1 matches none of the three settings, so their signals stay silent.
    QCOMPARE(spies["timezoneChanged"]->count(), 0);
    QCOMPARE(spies["ntpChanged"]->count(), 0);
    QCOMPARE(spies["secondChanged"]->count(), 1);
}

void SettingsClockTest::unrelatedIdReadsNothingButTicksTheClock()
{
    DateTimeEventHandler &handler = DateTimeEventHandler::instance();
    QSignalSpy epoch(&handler, &DateTimeEventHandler::epochSecsChanged);
    sim_journal_clear(m_standIn.sim());
    // Id 42 matches no setting: the journal stays empty, yet the clock still ticks.
    QTRY_VERIFY_WITH_TIMEOUT((handler.refresh(42), epoch.count() > 0), 2500);
    QCOMPARE(sim_journal(m_standIn.sim()).size(), size_t(0));
    QVERIFY(qAbs(handler.epochSecs() - qint64(time(nullptr))) <= 1);
}

// The clock thread's ticks beside the GUI thread's full reads: every signal
// reaches the GUI thread, and the fields end on the current time.
void SettingsClockTest::clockThreadBesideTheGui()
{
    DateTimeEventHandler &handler = DateTimeEventHandler::instance();
    QSignalSpy epoch(&handler, &DateTimeEventHandler::epochSecsChanged);
    std::atomic<bool> done{false};
    // The thread calls refresh(1) 200 times while the GUI thread calls refresh(0) 20 times and
    // processes events between calls.
    std::thread clock([&handler, &done]() {
        for (int i = 0; i < 200; i++)
            handler.refresh(1);
        done = true;
    });
    for (int i = 0; i < 20; i++) {
        handler.refresh(0);
        QCoreApplication::processEvents();
    }
    clock.join();
    QTRY_VERIFY(done);
    // Processes any emissions still waiting before the last one is inspected.
    QCoreApplication::processEvents();
    // The last epoch received must equal the handler's field, so no older value arrives after a
    // newer one.
    QCOMPARE(epoch.last().at(0).toLongLong(), handler.epochSecs());
    QVERIFY(qAbs(handler.epochSecs() - qint64(time(nullptr))) <= 1);
    // Every recorded epoch argument must hold a qint64, whichever thread sent it.
    for (const QList<QVariant> &arguments : epoch)
        QCOMPARE(arguments.at(0).userType(), qMetaTypeId<qint64>());
}

// Created on the clock thread, its signals still reach the GUI thread.
void SettingsClockTest::madeByTheClockThread()
{
    // The timezone is set before construction so the new handler's first read returns
    // Europe/Vienna.
    sim_set_string(m_standIn.sim(), SV_TIMEZONE, "Europe/Vienna", 0);
    std::unique_ptr<DateTimeEventHandler> made;
    // The object is created on a thread that ends at join(). The next check requires it to belong
    // to the GUI thread anyway.
    std::thread([&made]() { made = std::make_unique<DateTimeEventHandler>(); }).join();
    QCOMPARE(made->thread(), QCoreApplication::instance()->thread());
    QSignalSpy timezone(made.get(), &DateTimeEventHandler::timezoneChanged);
    QSignalSpy epoch(made.get(), &DateTimeEventHandler::epochSecsChanged);
    // The spies attach only after construction, yet each signal is counted once. The first values
    // are therefore sent later, from the event loop that QTRY_COMPARE spins.
    QTRY_COMPARE(epoch.count(), 1);
    QCOMPARE(timezone.count(), 1);
    QCOMPARE(made->timezone(), QStringLiteral("Europe/Vienna"));
}

void SettingsClockTest::metaObjectOrder()
{
    const QMetaObject &meta = DateTimeEventHandler::staticMetaObject;
    // The superclass is QObject itself. Properties and signals are compared in declaration order,
    // and timezoneChanged comes before dowFirstDayChanged among the signals.
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QCOMPARE(propertyNames(meta), (QStringList{"day", "month", "year", "hour", "hour12", "minute", "second", "dowFirstDay",
                                      "epochSecs", "regions", "timezone", "ntp", "dateFormat12Hour"}));
    QCOMPARE(methodSignatures(meta, QMetaMethod::Signal),
             (QStringList{"dayChanged(int)", "monthChanged(int)", "yearChanged(int)", "hourChanged(int)",
                          "hour12Changed(int)", "minuteChanged(int)", "secondChanged(int)",
                          "timezoneChanged(QString)", "dowFirstDayChanged(int)", "ntpChanged(bool)",
                          "dateFormat12HourChanged(bool)", "epochSecsChanged(qlonglong)"}));
    QCOMPARE(methodSignatures(meta, QMetaMethod::Method), (QStringList{"getTimezonesForRegion(QString)"}));
    // hour12 can only be read; regions never changes after construction.
    QVERIFY(!meta.property(meta.indexOfProperty("hour12")).isWritable());
    QVERIFY(meta.property(meta.indexOfProperty("regions")).isConstant());
}

int main(int argc, char **argv)
{
    // Selects the configuration before QGuiApplication and any handler are created.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    SettingsClockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "settings_clock_test.moc"
