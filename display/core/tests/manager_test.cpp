// The manager in the configuration named by CORE_TEST_APPLICATION: registry,
// QML publication, the refresh thread with the stand-in present, lost and back.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QRegularExpression>
#include <QtTest>

#include "client.h"
#include "configmenueventhandler.h"
#include "coretest.h"
#include "eventhandlermanager.h"
#include "plainactivityfilter.h"

namespace {

const char *const ROOT_QML = R"(
import QtQml 2.15
QtObject {
    signal startRequested()
    signal stopRequested()
    property int application: eventHandlerManager.application
    property var constants: [eventHandlerManager.APPLICATION_INNEN, eventHandlerManager.APPLICATION_AUSSEN,
        eventHandlerManager.APPLICATION_STELO, eventHandlerManager.APPLICATION_T73INNEN,
        eventHandlerManager.APPLICATION_T73AUSSEN, eventHandlerManager.APPLICATION_T73REDAUSSEN,
        eventHandlerManager.APPLICATION_T73REDINNEN]
    property int panel: configMenuHandler.mainPanelActive
    property bool inactiveSm: plainActivityFilter.inactiveSm
    function write(value) {
        try { configMenuHandler.mainPanelActive = value; return "" } catch (e) { return e.message }
    }
}
)";

// Warnings while the root document loads.
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

// Until the stand-in has had no request for a few polls in a row.
void waitForQuietStandIn(Sim *sim)
{
    size_t seen = 0;
    for (int quiet = 0; quiet < 3;) {
        QTest::qWait(100);
        const size_t now = sim_journal(sim).size();
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
    }
}

}  // namespace

class ManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registry();
    void publishedToQml();
    void refreshReachesEveryHandlerInOrder();
    void changesArriveThroughRefreshThread();
    void lostStandIn();
    void backDuringASweep();
    void aboutToQuit();

private:
    EventHandlerManager &manager() { return EventHandlerManager::instance(); }
    QObject *root() { return m_engine.rootObjects().first(); }

    StandIn m_standIn;
    QQmlApplicationEngine m_engine;
};

void ManagerTest::initTestCase()
{
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 4, 0);
    manager();
    manager().registerContextProperties(m_engine);
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    m_engine.loadData(ROOT_QML);
    qInstallMessageHandler(previous);
    QVERIFY(!m_engine.rootObjects().isEmpty());
    QCOMPARE(warnings, QStringList());
    // The filter reports activity when it is made and centrald answers with
    // changes of every kind of inactivity; whether they reach the refresh
    // thread depends on when it begins to listen. Its reads of them end
    // before the tests count reads.
    waitForQuietStandIn(m_standIn.sim());
}

void ManagerTest::registry()
{
    // The program's registry holds every handler of the side in order; the
    // core's own keeps that order for the handlers it has.
    QStringList names;
    for (AbstractEventHandler *handler : manager().handlers())
        names << handler->contextName();
    QStringList expected = registryOrder(Configuration::current().side);
#ifndef MANAGER_TEST_PROGRAM_REGISTRY
    for (auto it = expected.begin(); it != expected.end();)
        it = names.contains(*it) ? it + 1 : expected.erase(it);
#endif
    QCOMPARE(names, expected);
    QCOMPARE(manager().handlers()[0], &ConfigMenuEventHandler::instance());
    // Each under its context name, the manager as eventHandlerManager.
    for (AbstractEventHandler *handler : manager().handlers())
        QCOMPARE(m_engine.rootContext()->contextProperty(handler->contextName()).value<QObject *>(), handler);
    QCOMPARE(m_engine.rootContext()->contextProperty(QStringLiteral("eventHandlerManager")).value<QObject *>(),
             &manager());
    // Created with their values read.
    QCOMPARE(ConfigMenuEventHandler::instance().mainPanelActive(), 4u);
}

void ManagerTest::publishedToQml()
{
    QCOMPARE(root()->property("application").toUInt(), Configuration::current().application);
    QCOMPARE(root()->property("constants").toList(), (QVariantList{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(root()->property("panel").toUInt(), 4u);
    // The engine is attached: a failed write raises in QML.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_SET_INT, SV_MAIN_PANEL_ACTIVE});
    QVariant caught;
    QVERIFY(QMetaObject::invokeMethod(root(), "write", Q_RETURN_ARG(QVariant, caught), Q_ARG(QVariant, 2)));
    QCOMPARE(caught.toString(), QStringLiteral("Failed to set active main panel"));
}

void ManagerTest::refreshReachesEveryHandlerInOrder()
{
    sim_journal_clear(m_standIn.sim());
    for (uint32_t id : {0u, uint32_t(SV_LANGUAGE), uint32_t(SV_USER_INACTIVE_VALUE), 4242u}) {
        QStringList expected;
        for (AbstractEventHandler *handler : manager().handlers())
            expected << tableReads(*handler, id);
        sim_journal_clear(m_standIn.sim());
        manager().refreshAll(id);
        QCOMPARE(journalReads(sim_journal(m_standIn.sim())), expected);
    }
}

void ManagerTest::changesArriveThroughRefreshThread()
{
    const SideConfiguration &side = Configuration::current().sideConfiguration();
    sim_set_bool(m_standIn.sim(), SV_USER_INACTIVE_SM, true);
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 7);
    sim_set_bool(m_standIn.sim(), side.otherServiceMenuId, true);
    QTRY_COMPARE(root()->property("inactiveSm").toBool(), true);
    QTRY_COMPARE(root()->property("panel").toUInt(), 7u);
    QTRY_COMPARE(ConfigMenuEventHandler::instance().otherActive(), true);
    QCOMPARE(ConfigMenuEventHandler::instance().active(), false);
    sim_set_bool(m_standIn.sim(), side.ownServiceMenuId, true);
    QTRY_COMPARE(ConfigMenuEventHandler::instance().active(), true);
}

void ManagerTest::lostStandIn()
{
    OutputCapture capture(STDERR_FILENO);
    const QRegularExpression failedWait(QStringLiteral("Failed refresh statevals: [^\n]+\n"));
    m_standIn.stop();
    // Each failed wait is followed, a second later, by a sweep whose reads fail.
    QTRY_VERIFY(capture.text().count(failedWait) >= 2);
    const QString text = capture.text();
    const int first = text.indexOf(failedWait);
    const QString sweep = text.mid(first, text.indexOf(failedWait, first + 1) - first);
    // Every handler's failure lines in order, each once, up to the first
    // row whose failed read ends its pass.
    int at = 0;
    for (AbstractEventHandler *handler : manager().handlers()) {
        for (const AbstractEventHandler::Row &row : handler->table()) {
            if (!row.failure)
                continue;
            const QString line = QString::fromUtf8(row.failure) + '\n';
            const int found = sweep.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(handler->contextName() + ": " + row.failure));
            at = found + line.size();
            if (row.endsPass)
                break;
        }
    }

    // Back: the sweep after the next second reads what the new centrald holds.
    m_standIn.restart();
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 12, 0);
    QTRY_COMPARE(root()->property("panel").toUInt(), 12u);
}

// centrald comes back while a sweep runs: the reads of the first handler
// still find no connection, the later ones find the new centrald. Sweeps go
// on until one has lost no connection, so the first handler's values arrive
// although centrald announces no change.
void ManagerTest::backDuringASweep()
{
    OutputCapture capture(STDERR_FILENO);
    m_standIn.stop();
    QTRY_VERIFY(capture.text().contains(QStringLiteral("Failed refresh statevals")));
    const int firstHandlerReads = tableReads(ConfigMenuEventHandler::instance(), 0).size();
    m_standIn.restart(QStringLiteral("set SV_MAIN_PANEL_ACTIVE 9\nfail partial-close times=%1\n")
                          .arg(firstHandlerReads)
                          .toLatin1());
    QTRY_COMPARE_WITH_TIMEOUT(root()->property("panel").toUInt(), 9u, 20000);
    QVERIFY(sim_journal_count(m_standIn.sim(), IPC_CMD_GET_INT, SV_MAIN_PANEL_ACTIVE) >= 2);
}

void ManagerTest::aboutToQuit()
{
    manager().connectHandlers(*qGuiApp, m_engine);
    QVERIFY(manager().running());
    QVERIFY(QMetaObject::invokeMethod(qGuiApp, "aboutToQuit"));
    QVERIFY(!manager().running());
    // The change that ends the thread is still delivered, then the thread ends.
    QVERIFY(!manager().refreshThreadEnded());
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 1);
    QTRY_COMPARE(root()->property("panel").toUInt(), 1u);
    QTRY_VERIFY(manager().refreshThreadEnded());
}

int main(int argc, char **argv)
{
    Configuration::select(qEnvironmentVariableIntValue("CORE_TEST_APPLICATION"));
    QGuiApplication app(argc, argv);
    ManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "manager_test.moc"
