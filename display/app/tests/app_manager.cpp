// The manager in the configuration named by CORE_TEST_APPLICATION: registry,
// QML publication, the refresh thread with the stand-in present, lost and back.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QtTest>

#include "client.h"
#include "configmenueventhandler.h"
#include "coretest.h"
#include "eventhandlermanager.h"
#include "plainactivityfilter.h"

namespace {

// Binds one property to each published object the tests watch. write() returns "" after a
// successful assignment, or the message of the error that a failed assignment throws.
const char *const ROOT_QML = R"(
import QtQml 2.15
QtObject {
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
    void aboutToQuit();

private:
    EventHandlerManager &manager() { return EventHandlerManager::instance(); }
    QObject *root() { return m_engine.rootObjects().first(); }

    // It is declared before m_engine, so it is constructed before the engine and destroyed after
    // it.
    StandIn m_standIn;
    QQmlApplicationEngine m_engine;
};

void ManagerTest::initTestCase()
{
    // This is set before the first manager() call because the handlers read their values when the
    // manager creates them; registry() checks for this 4.
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 4, 0);
    manager();
    // The context properties are registered before loadData so that the names used in ROOT_QML
    // resolve when its bindings are first evaluated.
    manager().registerContextProperties(m_engine);
    m_engine.loadData(ROOT_QML);
    QVERIFY(!m_engine.rootObjects().isEmpty());
}

void ManagerTest::registry()
{
    QStringList names;
    for (AbstractEventHandler *handler : manager().handlers())
        names << handler->contextName();
    // In the configuration under test only these two handlers exist, in this order.
    QCOMPARE(names, (QStringList{"configMenuHandler", "plainActivityFilter"}));
    QCOMPARE(manager().handlers()[0], &ConfigMenuEventHandler::instance());
    QCOMPARE(manager().handlers()[1], &PlainActivityFilter::instance());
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
    manager().refreshAll(0);
    QStringList reads;
    for (const SimRequest &request : sim_journal(m_standIn.sim()))
        reads << QStringLiteral("%1 %2").arg(request.command, 0, 16).arg(request.id);
    // A full sweep with id 0 sends exactly these six reads, one per entry, in exactly this order.
    QCOMPARE(reads, (QStringList{"10 384", "10 385", "20 386", "10 248", "10 249", "10 254"}));

    sim_journal_clear(m_standIn.sim());
    manager().refreshAll(SV_LANGUAGE);
    // No handler here reads SV_LANGUAGE, so a refresh for it sends nothing. A refresh for
    // SV_USER_INACTIVE_VALUE sends only the one read of that id.
    QCOMPARE(sim_journal(m_standIn.sim()).size(), size_t(0));
    manager().refreshAll(SV_USER_INACTIVE_VALUE);
    QCOMPARE(sim_journal(m_standIn.sim()).size(), size_t(1));
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_GET_BOOL, SV_USER_INACTIVE_VALUE), 1);
}

void ManagerTest::changesArriveThroughRefreshThread()
{
    const SideConfiguration &side = Configuration::current().sideConfiguration();
    sim_set_bool(m_standIn.sim(), SV_USER_INACTIVE_SM, true);
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 7);
    sim_set_bool(m_standIn.sim(), side.otherServiceMenuId, true);
    // QTRY_COMPARE keeps the event loop running while it polls, which gives the refresh thread
    // time to pass each change on.
    QTRY_COMPARE(root()->property("inactiveSm").toBool(), true);
    QTRY_COMPARE(root()->property("panel").toUInt(), 7u);
    QTRY_COMPARE(ConfigMenuEventHandler::instance().otherActive(), true);
    // Only the other side's service menu was set, so this side's flag stays false until
    // ownServiceMenuId is set as well.
    QCOMPARE(ConfigMenuEventHandler::instance().active(), false);
    sim_set_bool(m_standIn.sim(), side.ownServiceMenuId, true);
    QTRY_COMPARE(ConfigMenuEventHandler::instance().active(), true);
}

void ManagerTest::lostStandIn()
{
    // Collects stderr for the rest of this test so the failure lines can be inspected.
    OutputCapture capture(STDERR_FILENO);
    const QRegularExpression failedWait(QStringLiteral("Failed refresh statevals: [^\n]+\n"));
    m_standIn.stop();
    // Each failed wait is followed, a second later, by a sweep whose reads fail.
    QTRY_VERIFY(capture.text().count(failedWait) >= 2);
    const QString text = capture.text();
    const int first = text.indexOf(failedWait);
    // The text from the first failed wait up to the start of the second.
    const QString sweep = text.mid(first, text.indexOf(failedWait, first + 1) - first);
    const QStringList expectedOrder = {
        "Failed to get innerscreen service menu active\n", "Failed to get outerscreen service menu active\n",
        "Failed to get active main panel\n",              "Failed to get user inactive video\n",
        "Failed to get user inactive value\n",            "Failed to get user inactive sm\n"};
    int at = 0;
    for (const QString &line : expectedOrder) {
        // Each search continues from the previous hit, so this checks the order of the lines and
        // not just their presence.
        at = sweep.indexOf(line, at);
        QVERIFY2(at >= 0, qPrintable(line));
    }

    // Back: the sweep after the next second reads what the new centrald holds.
    m_standIn.restart();
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 12, 0);
    QTRY_COMPARE(root()->property("panel").toUInt(), 12u);
}

void ManagerTest::aboutToQuit()
{
    // Connecting here starts the refresh thread. Invoking aboutToQuit on the same thread runs its
    // slots directly, so the thread must be stopped before invokeMethod returns.
    manager().connectHandlers(*qGuiApp, m_engine);
    QVERIFY(manager().running());
    QVERIFY(QMetaObject::invokeMethod(qGuiApp, "aboutToQuit"));
    QVERIFY(!manager().running());
    // The change that ends the thread is still delivered; no other is pending.
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 1);
    QTRY_COMPARE(root()->property("panel").toUInt(), 1u);
}

int main(int argc, char **argv)
{
    // Selected before the application and before any manager exists, because the manager singleton
    // is built with Configuration::current().
    Configuration::select(qEnvironmentVariableIntValue("CORE_TEST_APPLICATION"));
    QGuiApplication app(argc, argv);
    ManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "core_manager.moc"
