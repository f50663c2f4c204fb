// Activity filter: when presses and touches are reported, the general-tab
// time-out, the inactivity flags and the keepalive per display side. The
// clock is the test's; timer time-outs are delivered by calling their slots.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTouchEvent>
#include <QtTest>
#include <memory>

#include "areatest.h"
#include "client.h"
#include "coretest.h"
#include "plainactivityfilter.h"

namespace {

// The second the test clock reports; init sets it back to 1000 before each test, and the rows move
// it forward to place a press relative to the last report.
int64_t testNow = 1000;

int64_t testClock()
{
    return testNow;
}

// The pointer from find is dereferenced as it stands, so only applications that have a
// configuration may be passed.
const Configuration &configuration(uint32_t application)
{
    return *Configuration::find(application);
}

void press(QObject *target)
{
    // sendEvent delivers at once through the event filters installed on the application, so the
    // filter has acted by the time press returns.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(4, 4), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The stand-in runs its reactions to a request after answering it, before it
// reads the next request of the same connection: an answer to a later request
// shows that the reactions to the earlier ones are done.
void syncWithStandIn()
{
    uint32_t language;
    client_get_int(SV_LANGUAGE, &language);
}

// A filter on the test clock, with the reactions to its start report done.
std::unique_ptr<PlainActivityFilter> newFilter(uint32_t application)
{
    auto filter = std::make_unique<PlainActivityFilter>(configuration(application), testClock);
    syncWithStandIn();
    return filter;
}

void touch(QObject *target)
{
    QTouchEvent event(QEvent::TouchBegin);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

class ActivityFilterTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each of the functions below, and each _data function supplies the
    // rows of the function of the same name.
    void init();
    void members();
    void startReportsOnce();
    void reportTiming_data();
    void reportTiming();
    void burstIsReportedAfterLastPress();
    void generalTab();
    void otherEventsCountNothing_data();
    void otherEventsCountNothing();
    void flagsFromCentrald();
    void reportClearsInactivityFlags();
    void keepalive_data();
    void keepalive();

private:
    // All three flags read false in the stand-in.
    bool flagsCleared() const;
    // Writes of the last activity: their values in order.
    QStringList reports(uint16_t id) const;

    StandIn m_standIn;
    // Events go to this plain object; the filter sees them only in tests that install it on qApp.
    QObject m_target;
};

void ActivityFilterTest::init()
{
    testNow = 1000;
    // A flag left set by an earlier test would make every press report at once.
    for (uint16_t id : {SV_USER_INACTIVE_VIDEO, SV_USER_INACTIVE_VALUE, SV_USER_INACTIVE_SM})
        sim_set_bool(m_standIn.sim(), id, false, 0);
    sim_journal_clear(m_standIn.sim());
}

bool ActivityFilterTest::flagsCleared() const
{
    for (uint16_t id : {SV_USER_INACTIVE_VIDEO, SV_USER_INACTIVE_VALUE, SV_USER_INACTIVE_SM}) {
        bool value = true;
        if (!sim_get_bool(m_standIn.sim(), id, &value) || value)
            return false;
    }
    return true;
}

QStringList ActivityFilterTest::reports(uint16_t id) const
{
    QStringList values;
    for (const SimRequest &request : m_standIn.requests(IPC_CMD_SET_LONG, id)) {
        // A write from another origin adds a row naming it before its value, so the comparison
        // fails and shows the origin.
        if (request.origin != ORIGIN_DISPLAY)
            values << QStringLiteral("bad origin %1").arg(request.origin);
        values << QString::fromStdString(request.value);
    }
    return values;
}

void ActivityFilterTest::members()
{
    const QMetaObject &meta = PlainActivityFilter::staticMetaObject;
    // Properties are compared in full and in order; the signals and invokables only by presence.
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QCOMPARE(propertyRows(meta), QStringList({"bool inactiveVid R inactiveVidChanged(inactiveVid)",
                                              "bool inactiveVal R inactiveValChanged(inactiveVal)",
                                              "bool inactiveSm R inactiveSmChanged(inactiveSm)"}));
    for (const char *member : {"inactiveGeneralTab()", "timeout_timer()", "timeout_general_tab()",
                               "refresh(uint32_t)", "sendFrontendKeepalive()"})
        QVERIFY2(meta.indexOfMethod(member) >= 0, member);
}

void ActivityFilterTest::startReportsOnce()
{
    auto filter = newFilter(APPLICATION_AUSSEN);
    QCOMPARE(reports(SV_OUTER_LAST_ACTIVITY), QStringList{"1000"});
    // The flags are not read at start.
    QCOMPARE(m_standIn.requests(IPC_CMD_GET_BOOL).size(), size_t(0));
    auto *generalTab = filter->findChild<QTimer *>(QStringLiteral("generalTabTimer"));
    auto *report = filter->findChild<QTimer *>(QStringLiteral("reportTimer"));
    QVERIFY(generalTab->isActive());
    QVERIFY(generalTab->isSingleShot());
    QCOMPARE(generalTab->interval(), 10000);
    // The start report is sent directly and does not start the report timer.
    QVERIFY(!report->isActive());
    QVERIFY(report->isSingleShot());
}

void ActivityFilterTest::reportTiming_data()
{
    QTest::addColumn<int>("seconds");  // from the last report to the press
    QTest::addColumn<int>("flag");     // stateval set before the press, 0 for none
    QTest::addColumn<bool>("touchEvent");
    QTest::addColumn<bool>("atOnce");
    // Traced against the start report at 1000: 5 or 10 s is below 11 and waits for the timer, 11 s
    // or more reports at once, -30 s gives a negative difference that also waits, and any flag set
    // reports at once even after 0 s.
    QTest::newRow("5 s, flags clear") << 5 << 0 << false << false;
    QTest::newRow("10 s, touch") << 10 << 0 << true << false;
    QTest::newRow("11 s") << 11 << 0 << false << true;
    QTest::newRow("11 s, touch") << 11 << 0 << true << true;
    QTest::newRow("60 s") << 60 << 0 << false << true;
    QTest::newRow("clock went back") << -30 << 0 << false << false;
    QTest::newRow("0 s, inactive video") << 0 << 248 << false << true;
    QTest::newRow("0 s, inactive value") << 0 << 249 << true << true;
    QTest::newRow("0 s, inactive service menu") << 0 << 254 << false << true;
}

void ActivityFilterTest::reportTiming()
{
    QFETCH(int, seconds);
    QFETCH(int, flag);
    QFETCH(bool, touchEvent);
    QFETCH(bool, atOnce);
    auto filter = newFilter(APPLICATION_INNEN);
    qApp->installEventFilter(filter.get());
    // Refreshing the one id gives the filter the flag's new value before the press.
    if (flag) {
        sim_set_bool(m_standIn.sim(), flag, true, 0);
        filter->refresh(flag);
    }
    auto *report = filter->findChild<QTimer *>(QStringLiteral("reportTimer"));
    sim_journal_clear(m_standIn.sim());

    testNow += seconds;
    touchEvent ? touch(&m_target) : press(&m_target);
    const QString now = QString::number(testNow);
    // An immediate report carries the press's second, for the 11 s row 1011.
    QCOMPARE(reports(SV_INNER_LAST_ACTIVITY), atOnce ? QStringList{now} : QStringList());
    QCOMPARE(report->isActive(), !atOnce);
    syncWithStandIn();
    QVERIFY(flagsCleared());
    if (!atOnce) {
        QCOMPARE(report->interval(), 10000);
        // The delayed report goes out ten seconds later yet still carries the press's second: 1005
        // for the 5 s row, not 1015.
        testNow += 10;
        filter->timeout_timer();
        QCOMPARE(reports(SV_INNER_LAST_ACTIVITY), QStringList{now});
    }
}

void ActivityFilterTest::burstIsReportedAfterLastPress()
{
    auto filter = newFilter(APPLICATION_INNEN);
    qApp->installEventFilter(filter.get());
    auto *report = filter->findChild<QTimer *>(QStringLiteral("reportTimer"));
    sim_journal_clear(m_standIn.sim());

    // 1005 is 5 s after the start report, so the press starts the timer; the touch at 1008, 8 s
    // after, starts it again and nothing is written.
    testNow = 1005;
    press(&m_target);
    QVERIFY(report->isActive());
    report->stop();  // so that the next press shows it starts the timer again
    testNow = 1008;
    touch(&m_target);
    QVERIFY(report->isActive());
    QCOMPARE(reports(SV_INNER_LAST_ACTIVITY), QStringList());
    testNow = 1018;
    // The time-out at 1018 writes the second of the last press in the burst, 1008.
    filter->timeout_timer();
    QCOMPARE(reports(SV_INNER_LAST_ACTIVITY), QStringList{"1008"});

    // The report at 1018 is the new reference: 1028 is 10 s later, 1029 is 11.
    report->stop();
    testNow = 1028;
    press(&m_target);
    QVERIFY(report->isActive());
    testNow = 1029;
    press(&m_target);
    // Only the 1029 press was written at once; the 1028 one is still waiting on the timer.
    QCOMPARE(reports(SV_INNER_LAST_ACTIVITY), (QStringList{"1008", "1029"}));
}

void ActivityFilterTest::generalTab()
{
    auto filter = newFilter(APPLICATION_INNEN);
    qApp->installEventFilter(filter.get());
    QSignalSpy spy(filter.get(), &PlainActivityFilter::inactiveGeneralTab);
    auto *generalTab = filter->findChild<QTimer *>(QStringLiteral("generalTabTimer"));
    // Calling the slot directly emits the signal once without waiting ten seconds.
    filter->timeout_general_tab();
    QCOMPARE(spy.count(), 1);
    // Stopped so that its state after the touch shows the touch restarted it.
    generalTab->stop();
    touch(&m_target);
    QVERIFY(generalTab->isActive());
    QCOMPARE(generalTab->interval(), 10000);
    // Its time-out is wired to the slot.
    QVERIFY(QMetaObject::invokeMethod(generalTab, "timeout"));
    QCOMPARE(spy.count(), 2);
}

void ActivityFilterTest::otherEventsCountNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("key press") << int(QEvent::KeyPress);
    QTest::newRow("mouse move") << int(QEvent::MouseMove);
    QTest::newRow("mouse release") << int(QEvent::MouseButtonRelease);
    QTest::newRow("touch update") << int(QEvent::TouchUpdate);
    QTest::newRow("touch end") << int(QEvent::TouchEnd);
}

void ActivityFilterTest::otherEventsCountNothing()
{
    QFETCH(int, type);
    auto filter = newFilter(APPLICATION_AUSSEN);
    qApp->installEventFilter(filter.get());
    auto *generalTab = filter->findChild<QTimer *>(QStringLiteral("generalTabTimer"));
    auto *report = filter->findChild<QTimer *>(QStringLiteral("reportTimer"));
    // Stopped first, so an active timer afterwards would show the event restarted it.
    generalTab->stop();
    sim_journal_clear(m_standIn.sim());
    // Sixty seconds after the start report a counted event would report at once.
    testNow += 60;
    QEvent event(static_cast<QEvent::Type>(type));
    QCoreApplication::sendEvent(&m_target, &event);
    QVERIFY(!generalTab->isActive());
    QVERIFY(!report->isActive());
    QCOMPARE(sim_journal(m_standIn.sim()).size(), size_t(0));
}

void ActivityFilterTest::flagsFromCentrald()
{
    auto filter = newFilter(APPLICATION_AUSSEN);
    QSignalSpy vid(filter.get(), &PlainActivityFilter::inactiveVidChanged);
    QSignalSpy val(filter.get(), &PlainActivityFilter::inactiveValChanged);
    QSignalSpy sm(filter.get(), &PlainActivityFilter::inactiveSmChanged);
    sim_set_bool(m_standIn.sim(), SV_USER_INACTIVE_VALUE, true, 0);
    // Refreshing one id reads only that entry, so only inactiveValChanged fires.
    filter->refresh(SV_USER_INACTIVE_VALUE);
    QCOMPARE(val.count(), 1);
    QCOMPARE(vid.count() + sm.count(), 0);
    QVERIFY(filter->inactiveVal());
    // A full sweep emits every flag's signal whether or not it changed: the other two stay false
    // yet fire once each.
    filter->refresh(0);
    QCOMPARE(vid.count(), 1);
    QCOMPARE(val.count(), 2);
    QCOMPARE(sm.count(), 1);

    // While the fault is set the GET_BOOL reads fail; each entry prints its message and keeps its
    // last value, so inactiveVal stays true.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_BOOL, -1, -1});
    OutputCapture capture(STDERR_FILENO);
    filter->refresh(0);
    QCOMPARE(capture.text(), QStringLiteral("Failed to get user inactive video\n"
                                           "Failed to get user inactive value\n"
                                           "Failed to get user inactive sm\n"));
    QVERIFY(filter->inactiveVal());
    sim_clear_faults(m_standIn.sim());
}

void ActivityFilterTest::reportClearsInactivityFlags()
{
    auto filter = newFilter(APPLICATION_T73AUSSEN);
    qApp->installEventFilter(filter.get());
    for (uint16_t id : {SV_USER_INACTIVE_VIDEO, SV_USER_INACTIVE_VALUE, SV_USER_INACTIVE_SM})
        sim_set_bool(m_standIn.sim(), id, true, 0);
    filter->refresh(0);
    QVERIFY(filter->inactiveVid() && filter->inactiveVal() && filter->inactiveSm());
    sim_journal_clear(m_standIn.sim());

    // 0 s after the start report, but with all three flags set, the press reports at once.
    press(&m_target);
    QCOMPARE(reports(SV_OUTER_LAST_ACTIVITY), QStringList{"1000"});
    // The stand-in, like centrald, takes the report as the end of inactivity.
    syncWithStandIn();
    QVERIFY(flagsCleared());
    // After the refresh the filter's flags are clear, so the next press at the same second waits
    // on the timer and adds no report.
    filter->refresh(0);
    QVERIFY(!filter->inactiveVid() && !filter->inactiveVal() && !filter->inactiveSm());
    press(&m_target);
    QCOMPARE(reports(SV_OUTER_LAST_ACTIVITY), QStringList{"1000"});
}

void ActivityFilterTest::keepalive_data()
{
    QTest::addColumn<uint>("application");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("timeout");
    // The red outer application shares the outer side's keepalive id and timeout, and the standing
    // cabin shares the inner side's.
    QTest::newRow("outer") << uint(APPLICATION_AUSSEN) << 387 << "4000";
    QTest::newRow("T73 red outer") << uint(APPLICATION_T73REDAUSSEN) << 387 << "4000";
    QTest::newRow("inner") << uint(APPLICATION_INNEN) << 388 << "3000";
    QTest::newRow("standing cabin") << uint(APPLICATION_STELO) << 388 << "3000";
}

void ActivityFilterTest::keepalive()
{
    QFETCH(uint, application);
    QFETCH(int, id);
    QFETCH(QString, timeout);
    auto filter = newFilter(application);
    sim_journal_clear(m_standIn.sim());
    QVERIFY(QMetaObject::invokeMethod(filter.get(), "sendFrontendKeepalive"));
    const std::vector<SimRequest> journal = sim_journal(m_standIn.sim());
    // Exactly one keepalive request, with the side's id and its timeout as the request's value.
    QCOMPARE(journal.size(), size_t(1));
    QCOMPARE(int(journal[0].command), int(IPC_CMD_KEEPALIVE));
    QCOMPARE(int(journal[0].id), id);
    QCOMPARE(journal[0].origin, 1u);
    QCOMPARE(QString::fromStdString(journal[0].value), timeout);
}

// Creates the application object that qApp refers to and runs every private slot in turn.
QTEST_MAIN(ActivityFilterTest)
#include "core_activity_filter.moc"
