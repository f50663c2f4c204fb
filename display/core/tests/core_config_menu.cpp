// Service-menu state: side flags, writes and their failures, service login,
// commit with clock sync, the revert paths and quit.
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <QDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "areatest.h"
#include "client.h"
#include "configmenueventhandler.h"
#include "coretest.h"
#include "processsignals.h"

namespace {

// Children of this process, running or zombie.
int childCount()
{
    int count = 0;
    // Walks every /proc entry; names that are not process ids have no stat file, fail to open and
    // are skipped.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The command name in stat may itself hold spaces or parentheses, so the split starts two
        // characters after the last ')'. That makes field 0 the state and field 1 the parent pid
        // compared with getpid().
        const QByteArray line = stat.readAll();
        // pid (comm) state ppid ...
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid())
            count++;
    }
    return count;
}

// Looks up the configuration for one application id; each test builds its handler from it to pick
// the inner or outer side.
const Configuration &configuration(uint32_t application)
{
    return *Configuration::find(application);
}

// Both menu items carry the objectNames that findChild searches for; findChild searches
// recursively, which is how the nested propertiesMenuItem is found too. write() and save() turn
// anything thrown into its message and return "" otherwise, so C++ reads the handler's raised
// error as a return value.
const char *const MENUS_QML = R"(
import QtQuick 2.15
Item {
    Item {
        objectName: "serviceMenuItem"
        signal closeRequested(bool ask_save)
        signal saveRequested()
    }
    Item {
        Item {
            objectName: "propertiesMenuItem"
            signal closeRequested(bool ask_save)
            signal saveRequested()
        }
    }
    function write(name, value) {
        try { configMenuHandler[name] = value; return "" } catch (e) { return e.message }
    }
    function save(menu) {
        try { menu.saveRequested(); return "" } catch (e) { return e.message }
    }
}
)";

}  // namespace

class ConfigMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void members();
    void sideFlags_data();
    void sideFlags();
    void readFailureKeepsValue();
    void writes_data();
    void writes();
    void failedWriteRaisesTranslatedError_data();
    void failedWriteRaisesTranslatedError();
    void failedWriteWithoutEngine();
    void authenticate();
    void logoutFailed();
    void commitSyncsClock();
    void failedCommit();
    void menuSignals_data();
    void menuSignals();
    void revertWithoutArgument();
    void noRootObject();
    void quit();

private:
    // An engine with the menus loaded and handler published.
    void loadMenus(QQmlApplicationEngine &engine, ConfigMenuEventHandler &handler);

    StandIn m_standIn;
    // Temporary directory that holds the hwclock stub's log, so each run writes to a fresh place.
    QTemporaryDir m_dir;
    QString m_stubLog;
    // Loaded once; it is installed only around the calls that must produce German text and removed
    // right after, so the other tests see untranslated text.
    QTranslator m_translator;
};

void ConfigMenuTest::initTestCase()
{
    // The program's own reaper, installed as start-up installs it.
    installSignalHandlers();
    m_stubLog = m_dir.filePath(QStringLiteral("hwclock.log"));
    // Set before any handler exists: the stub reads this variable to know where to record the
    // arguments it was started with.
    qputenv("HWCLOCK_STUB_LOG", m_stubLog.toLocal8Bit());
    // Without the catalogue the translated-error rows would compare German expectations against
    // untranslated text, so a missing file stops the run here.
    QVERIFY(m_translator.load(QStringLiteral(CORE_TEST_QM)));
}

void ConfigMenuTest::init()
{
    // Injected errors would otherwise carry over between tests, since a test such as
    // readFailureKeepsValue adds some that no read consumes.
    sim_clear_faults(m_standIn.sim());
    for (uint16_t id : {SV_INNER_SERVICE_MENU_ACTIVE, SV_OUTER_SERVICE_MENU_ACTIVE})
        sim_set_bool(m_standIn.sim(), id, false, 0);
    sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 0, 0);
    // Cleared last so that the resets above are not counted by the next test.
    sim_journal_clear(m_standIn.sim());
}

// The members QML sees, the panel constants with their values.
void ConfigMenuTest::members()
{
    const QMetaObject &meta = ConfigMenuEventHandler::staticMetaObject;
    // The handler derives straight from QObject, so only its own members reach QML.
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    const QStringList panels = {"PANEL_NONE",  "PANEL_SUNSHINE", "PANEL_MUSIC", "PANEL_COMFORT",
                                "PANEL_VOICE", "PANEL_AIR",      "PANEL_AROMA", "PANEL_AIRCON",
                                "PANEL_STOP",  "PANEL_SELECT",   "PANEL_PLUS",  "PANEL_LIGHT"};
    // Rows are type, name, access and notify signal; the panel constants added below have no
    // notify signal.
    QStringList properties = {"bool active RW activeChanged(active)",
                              "bool otherActive R otherActiveChanged(otherActive)",
                              "uint mainPanelActive RW mainPanelActiveChanged(mainPanelActive)",
                              "uint authLevel R authLevelChanged(authLevel)"};
    for (const QString &panel : panels)
        properties << "uint " + panel + " C";
    QCOMPARE(propertyRows(meta), properties);
    ConfigMenuEventHandler handler(configuration(APPLICATION_INNEN));
    QList<uint> values;
    for (const QString &panel : panels)
        values << handler.property(qPrintable(panel)).toUInt();
    // No panel constant maps to 8: PANEL_AIRCON is 7 and PANEL_STOP is 9.
    QCOMPARE(values, QList<uint>({0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}));
    // Both overloads of revertServiceMenuProperties must exist, because revertWithoutArgument
    // invokes the one without an argument by name.
    for (const char *member : {"authenticate(QString)", "logout()", "refresh(uint32_t)", "saveServiceMenuProperties()",
                               "revertServiceMenuProperties(bool)", "revertServiceMenuProperties()", "quit()"})
        QVERIFY2(meta.indexOfMethod(member) >= 0, member);
}

void ConfigMenuTest::sideFlags_data()
{
    QTest::addColumn<uint>("application");
    QTest::addColumn<int>("changedId");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("otherActive");
    // 384 is the inner service-menu flag and 385 the outer one, as writes_data shows. A side's own
    // flag drives active and the other side's flag drives otherActive.
    QTest::newRow("inner, own flag 384") << uint(APPLICATION_INNEN) << 384 << true << false;
    QTest::newRow("inner, other flag 385") << uint(APPLICATION_T73REDINNEN) << 385 << false << true;
    QTest::newRow("outer, other flag 384") << uint(APPLICATION_AUSSEN) << 384 << false << true;
    QTest::newRow("outer, own flag 385") << uint(APPLICATION_T73AUSSEN) << 385 << true << false;
}

void ConfigMenuTest::sideFlags()
{
    QFETCH(uint, application);
    QFETCH(int, changedId);
    QFETCH(bool, active);
    QFETCH(bool, otherActive);
    ConfigMenuEventHandler handler(configuration(application));
    // The constructor's reads are cleared so the single GET_BOOL below belongs to this refresh
    // alone.
    sim_journal_clear(m_standIn.sim());
    QSignalSpy activeSpy(&handler, &ConfigMenuEventHandler::activeChanged);
    QSignalSpy otherSpy(&handler, &ConfigMenuEventHandler::otherActiveChanged);

    sim_set_bool(m_standIn.sim(), changedId, true, 0);
    handler.refresh(changedId);
    QCOMPARE(handler.active(), active);
    QCOMPARE(handler.otherActive(), otherActive);
    // Only the member fed by the changed id is read and emitted.
    QCOMPARE(activeSpy.count(), active ? 1 : 0);
    QCOMPARE(otherSpy.count(), otherActive ? 1 : 0);
    QCOMPARE(m_standIn.requests(IPC_CMD_GET_BOOL).size(), size_t(1));

    // Every successful read emits, also without a change.
    handler.refresh(changedId);
    // Only one of the two spies fires in each row, so that spy alone goes from 1 to 2.
    QCOMPARE(activeSpy.count() + otherSpy.count(), 2);
}

void ConfigMenuTest::readFailureKeepsValue()
{
    for (uint32_t application : {APPLICATION_INNEN, APPLICATION_AUSSEN}) {
        // Set before construction: the constructor reads the panel, so the handler starts with 3.
        sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 3, 0);
        ConfigMenuEventHandler handler(configuration(application));
        QCOMPARE(handler.mainPanelActive(), 3u);
        sim_set_bool(m_standIn.sim(), SV_INNER_SERVICE_MENU_ACTIVE, true, 0);
        sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_BOOL, SV_INNER_SERVICE_MENU_ACTIVE});
        sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_INT, SV_MAIN_PANEL_ACTIVE});
        // Had the panel read succeeded it would now give 5; staying at 3 shows that the failed
        // read left the stored value alone.
        sim_set_int(m_standIn.sim(), SV_MAIN_PANEL_ACTIVE, 5, 0);
        QString printed;
        {
            OutputCapture capture(STDERR_FILENO);
            // Id 0 refreshes every row, so both failing reads print their lines in table order.
            handler.refresh(0);
            printed = capture.text();
        }
        // The line names the stateval, the same on both sides.
        QCOMPARE(printed,
                 QStringLiteral("Failed to get innerscreen service menu active\nFailed to get active main panel\n"));
        QCOMPARE(handler.active(), false);
        QCOMPARE(handler.otherActive(), false);
        QCOMPARE(handler.mainPanelActive(), 3u);
        // Run again by hand so the second side starts without the errors and values left by the
        // first.
        init();
    }
}

void ConfigMenuTest::writes_data()
{
    QTest::addColumn<uint>("application");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("sent");
    // Origin differs by command: flag writes carry 3 and panel writes carry 1. The sent value is
    // text, so true goes out as "1".
    QTest::newRow("inner active") << uint(APPLICATION_STELO) << "active" << QVariant(true)
                                  << int(IPC_CMD_SET_BOOL) << 384 << 3 << "1";
    QTest::newRow("outer active") << uint(APPLICATION_T73REDAUSSEN) << "active" << QVariant(true)
                                  << int(IPC_CMD_SET_BOOL) << 385 << 3 << "1";
    // A write is sent even when the value equals the current one.
    QTest::newRow("outer active false, unchanged") << uint(APPLICATION_AUSSEN) << "active" << QVariant(false)
                                                   << int(IPC_CMD_SET_BOOL) << 385 << 3 << "0";
    QTest::newRow("main panel") << uint(APPLICATION_T73INNEN) << "mainPanelActive" << QVariant(11u)
                                << int(IPC_CMD_SET_INT) << 386 << 1 << "11";
}

void ConfigMenuTest::writes()
{
    QFETCH(uint, application);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, command);
    QFETCH(int, id);
    QFETCH(int, origin);
    QFETCH(QString, sent);
    ConfigMenuEventHandler handler(configuration(application));
    const QVariant before = handler.property(property.toLatin1().constData());
    // The constructor's reads are cleared so the journal holds only the write.
    sim_journal_clear(m_standIn.sim());

    QVERIFY(handler.setProperty(property.toLatin1().constData(), value));
    const std::vector<SimRequest> journal = sim_journal(m_standIn.sim());
    QCOMPARE(journal.size(), size_t(1));
    QCOMPARE(int(journal[0].command), command);
    QCOMPARE(int(journal[0].id), id);
    QCOMPARE(int(journal[0].origin), origin);
    QCOMPARE(QString::fromStdString(journal[0].value), sent);
    // Nothing changes locally; the value comes back through refresh.
    QCOMPARE(handler.property(property.toLatin1().constData()), before);
    handler.refresh(id);
    QCOMPARE(handler.property(property.toLatin1().constData()), value);
}

void ConfigMenuTest::loadMenus(QQmlApplicationEngine &engine, ConfigMenuEventHandler &handler)
{
    // Published before loadData so that QML resolves the handler while loading. setEngine gives
    // the handler an engine to raise errors into, as failedWriteWithoutEngine shows by its
    // absence.
    engine.rootContext()->setContextProperty(handler.contextName(), &handler);
    handler.setEngine(&engine);
    engine.loadData(MENUS_QML);
    QVERIFY(!engine.rootObjects().isEmpty());
}

void ConfigMenuTest::failedWriteRaisesTranslatedError_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");
    // Expected texts are the German translations loaded from CORE_TEST_QM.
    QTest::newRow("active") << "active" << QVariant(true) << int(IPC_CMD_SET_BOOL)
                            << "Servicemenü-Status konnte nicht gesetzt werden";
    QTest::newRow("main panel") << "mainPanelActive" << QVariant(2) << int(IPC_CMD_SET_INT)
                                << "Aktives Hauptpanel konnte nicht gesetzt werden";
}

void ConfigMenuTest::failedWriteRaisesTranslatedError()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, command);
    QFETCH(QString, message);
    // Installed before construction and removed right after the failing write, so only this call
    // sees German text.
    QCoreApplication::installTranslator(&m_translator);
    ConfigMenuEventHandler handler(configuration(APPLICATION_INNEN));
    QQmlApplicationEngine engine;
    loadMenus(engine, handler);
    sim_journal_clear(m_standIn.sim());
    // An error given only a command hits any id of that command. It is used up by one request,
    // since the second write below succeeds.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, uint16_t(command)});

    QVariant caught;
    QVERIFY(QMetaObject::invokeMethod(engine.rootObjects().first(), "write", Q_RETURN_ARG(QVariant, caught),
                                      Q_ARG(QVariant, property), Q_ARG(QVariant, value)));
    QCoreApplication::removeTranslator(&m_translator);
    QCOMPARE(caught.toString(), message);
    // Exactly one request: the failed write is not retried.
    QCOMPARE(sim_journal_count(m_standIn.sim(), command), 1);
    // A good write afterwards raises nothing.
    QVERIFY(QMetaObject::invokeMethod(engine.rootObjects().first(), "write", Q_RETURN_ARG(QVariant, caught),
                                      Q_ARG(QVariant, property), Q_ARG(QVariant, value)));
    QCOMPARE(caught.toString(), QString());
}

void ConfigMenuTest::failedWriteWithoutEngine()
{
    QCoreApplication::installTranslator(&m_translator);
    ConfigMenuEventHandler handler(configuration(APPLICATION_AUSSEN));
    // The AUSSEN side writes the outer flag, so the error is set on that id.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_SET_BOOL, SV_OUTER_SERVICE_MENU_ACTIVE});
    QString printed;
    {
        OutputCapture capture(STDERR_FILENO);
        handler.setActive(false);
        printed = capture.text();
    }
    QCoreApplication::removeTranslator(&m_translator);
    // Untranslated, without a newline; the client library adds nothing for an error answer.
    QCOMPARE(printed, QStringLiteral("Failed to set servicemenu state"));
}

void ConfigMenuTest::authenticate()
{
    sim_add_auth_code(m_standIn.sim(), "4711", 2);
    ConfigMenuEventHandler handler(configuration(APPLICATION_AUSSEN));
    QSignalSpy spy(&handler, &ConfigMenuEventHandler::authLevelChanged);
    // Both streams are captured so the checks below can prove the code is never printed.
    OutputCapture err(STDERR_FILENO);
    OutputCapture out(STDOUT_FILENO);

    QCOMPARE(handler.authenticate(QStringLiteral("4711")), 2);
    QCOMPARE(handler.authLevel(), 2u);
    QCOMPARE(handler.authenticate(QStringLiteral("4711")), 2);
    QCOMPARE(handler.authenticate(QStringLiteral("0815")), 0);
    QCOMPARE(handler.authenticate(QStringLiteral("0815")), 0);
    // Every call emits, also when the level stays.
    QCOMPARE(spy.count(), 4);
    // The four emissions are 2, 2, 0, 0: index 1 holds the repeated success and index 3 the
    // repeated failure.
    QCOMPARE(spy.at(1).at(0).toUInt(), 2u);
    QCOMPARE(spy.at(3).at(0).toUInt(), 0u);
    for (const SimRequest &request : m_standIn.requests(IPC_CMD_AUTHENTICATE))
        QCOMPARE(request.origin, 0u);
    QCOMPARE(m_standIn.requests(IPC_CMD_AUTHENTICATE).size(), size_t(4));

    handler.authenticate(QStringLiteral("4711"));
    handler.logout();
    QCOMPARE(handler.authLevel(), 0u);
    QCOMPARE(spy.last().at(0).toUInt(), 0u);
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_LOGOUT), 1);
    QVERIFY(!err.text().contains(QStringLiteral("4711")));
    QVERIFY(!out.text().contains(QStringLiteral("4711")));
}

void ConfigMenuTest::logoutFailed()
{
    sim_add_auth_code(m_standIn.sim(), "4711", 3);
    ConfigMenuEventHandler handler(configuration(APPLICATION_INNEN));
    QCOMPARE(handler.authenticate(QStringLiteral("4711")), 3);
    QSignalSpy spy(&handler, &ConfigMenuEventHandler::authLevelChanged);
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_LOGOUT});
    // The logout request fails, yet the level still drops to 0 locally and the change is emitted
    // once.
    handler.logout();
    QCOMPARE(handler.authLevel(), 0u);
    QCOMPARE(spy.count(), 1);
}

void ConfigMenuTest::commitSyncsClock()
{
    // Only the stub writes the log checked below; with the real hwclock the test cannot observe
    // the sync.
    if (!QStringLiteral(CABIN_HWCLOCK).endsWith(QStringLiteral("hwclock-stub")))
        QSKIP("this build runs the real hwclock; configure with CABIN_HWCLOCK pointing to the stub");
    // The old log is removed so its existence and size prove that this commit started the stub.
    QFile::remove(m_stubLog);
    ConfigMenuEventHandler handler(configuration(APPLICATION_INNEN));
    QString printed;
    {
        OutputCapture capture(STDOUT_FILENO);
        handler.saveServiceMenuProperties();
        printed = capture.text();
    }
    QCOMPARE(printed, QStringLiteral("all values commited\n"));
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_COMMIT), 1);
    QFile log(m_stubLog);
    // The stub is a child process whose log may appear after save returns, so the check polls.
    QTRY_VERIFY(log.exists() && log.size() > 0);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("-f /dev/rtc0 -w\n"));
    // The reaper collected the child: no zombie is left behind.
    QTRY_COMPARE(childCount(), 0);
}

void ConfigMenuTest::failedCommit()
{
    if (!QStringLiteral(CABIN_HWCLOCK).endsWith(QStringLiteral("hwclock-stub")))
        QSKIP("this build runs the real hwclock; configure with CABIN_HWCLOCK pointing to the stub");
    QFile::remove(m_stubLog);
    ConfigMenuEventHandler handler(configuration(APPLICATION_AUSSEN));
    QQmlApplicationEngine engine;
    loadMenus(engine, handler);
    // Connects the menu items' signals to the handler; without it, save() in QML would reach no
    // C++ code.
    handler.connectQmlItems(&engine);
    QObject *root = engine.rootObjects().first();
    QObject *menu = root->findChild<QObject *>(QStringLiteral("serviceMenuItem"));
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_COMMIT});

    QVariant caught;
    QString printed;
    {
        OutputCapture capture(STDOUT_FILENO);
        // save() emits saveRequested on serviceMenuItem; the handler's commit error is raised into
        // QML and returned as its message.
        QVERIFY(QMetaObject::invokeMethod(root, "save", Q_RETURN_ARG(QVariant, caught),
                                          Q_ARG(QVariant, QVariant::fromValue(menu))));
        printed = capture.text();
    }
    // A failed commit is a failure, never "all values commited".
    QCOMPARE(caught.toString(), QStringLiteral("Failed to commit values"));
    QCOMPARE(printed, QString());
    // The clock sync runs all the same.
    QTRY_VERIFY(QFile(m_stubLog).size() > 0);
    QTRY_COMPARE(childCount(), 0);

    // Without an engine the text goes to stderr.
    handler.setEngine(nullptr);
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_COMMIT});
    // This capture is not scoped; it lasts to the end of the test.
    OutputCapture capture(STDERR_FILENO);
    handler.saveServiceMenuProperties();
    QCOMPARE(capture.text(), QStringLiteral("Failed to commit values"));
    QTRY_COMPARE(childCount(), 0);
}

void ConfigMenuTest::menuSignals_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("askSave");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("origin");
    for (const char *menu : {"serviceMenuItem", "propertiesMenuItem"}) {
        // For each menu: closing with ask-save triggers action 364 with origin 1, closing without
        // asking sends a revert with id 0 and origin 0, and saving sends one commit.
        QTest::addRow("%s closes asking to save", menu)
            << menu << false << true << int(IPC_CMD_TRIGGER_ACTION) << 364 << 1;
        QTest::addRow("%s closes without asking", menu)
            << menu << false << false << int(IPC_CMD_REVERT) << 0 << 0;
        QTest::addRow("%s saves", menu) << menu << true << false << int(IPC_CMD_COMMIT) << 0 << 0;
    }
}

void ConfigMenuTest::menuSignals()
{
    QFETCH(QString, menu);
    QFETCH(bool, save);
    QFETCH(bool, askSave);
    QFETCH(int, command);
    QFETCH(int, id);
    QFETCH(int, origin);
    ConfigMenuEventHandler handler(configuration(APPLICATION_T73INNEN));
    QQmlApplicationEngine engine;
    loadMenus(engine, handler);
    handler.connectQmlItems(&engine);
    QObject *item = engine.rootObjects().first()->findChild<QObject *>(menu);
    QVERIFY(item);
    sim_journal_clear(m_standIn.sim());
    {
        // Swallows the commit's confirmation line on stdout.
        OutputCapture quiet(STDOUT_FILENO);
        if (save)
            QVERIFY(QMetaObject::invokeMethod(item, "saveRequested"));
        else
            QVERIFY(QMetaObject::invokeMethod(item, "closeRequested", Q_ARG(bool, askSave)));
    }
    const std::vector<SimRequest> journal = sim_journal(m_standIn.sim());
    QCOMPARE(journal.size(), size_t(1));
    QCOMPARE(int(journal[0].command), command);
    QCOMPARE(int(journal[0].id), id);
    QCOMPARE(int(journal[0].origin), origin);
    // Saving starts the clock-sync child, so the test waits until it has been reaped.
    QTRY_COMPARE(childCount(), 0);
}

void ConfigMenuTest::revertWithoutArgument()
{
    ConfigMenuEventHandler handler(configuration(APPLICATION_INNEN));
    // Only writes made after an accepted code are pending service settings.
    sim_add_auth_code(m_standIn.sim(), "4711", 2);
    QCOMPARE(handler.authenticate(QStringLiteral("4711")), 2);
    // A pending write that a revert would undo stays pending after ask-save.
    handler.setMainPanelActive(6);
    handler.refresh(SV_MAIN_PANEL_ACTIVE);
    QCOMPARE(handler.mainPanelActive(), 6u);
    sim_journal_clear(m_standIn.sim());
    // Invoked by name to reach the overload without an argument. It only triggers the ask-save
    // action with origin 1: no revert is sent and the 6 stays.
    QVERIFY(QMetaObject::invokeMethod(&handler, "revertServiceMenuProperties"));
    QCOMPARE(m_standIn.requests(IPC_CMD_TRIGGER_ACTION, SV_SERVICE_MENU_ASK_SAVE).size(), size_t(1));
    QCOMPARE(m_standIn.requests(IPC_CMD_TRIGGER_ACTION)[0].origin, 1u);
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_REVERT), 0);
    handler.refresh(SV_MAIN_PANEL_ACTIVE);
    QCOMPARE(handler.mainPanelActive(), 6u);

    // The direct path: the stand-in drops the pending write.
    handler.revertServiceMenuProperties(false);
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_REVERT), 1);
    handler.refresh(SV_MAIN_PANEL_ACTIVE);
    QCOMPARE(handler.mainPanelActive(), 0u);
    // Ends the session opened with 4711 above.
    handler.logout();
}

void ConfigMenuTest::noRootObject()
{
    ConfigMenuEventHandler handler(configuration(APPLICATION_INNEN));
    QQmlApplicationEngine engine;
    // Without a root object the hook connects nothing and goes on.
    handler.connectQmlItems(&engine);
    engine.loadData(MENUS_QML);
    QObject *menu = engine.rootObjects().first()->findChild<QObject *>(QStringLiteral("serviceMenuItem"));
    QVERIFY(menu);
    // Nothing was connected, so this signal starts no commit.
    QVERIFY(QMetaObject::invokeMethod(menu, "saveRequested"));
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_COMMIT), 0);
    // Called again with the root there, it connects the menu once.
    handler.connectQmlItems(&engine);
    QVERIFY(QMetaObject::invokeMethod(menu, "saveRequested"));
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_COMMIT), 1);
}

void ConfigMenuTest::quit()
{
    ConfigMenuEventHandler handler(configuration(APPLICATION_INNEN));
    sim_journal_clear(m_standIn.sim());
    QEventLoop loop;
    // Queued to run once the loop starts. exec() returns only if quit ends the running event loop,
    // so reaching the next line shows that it did.
    QTimer::singleShot(0, &handler, &ConfigMenuEventHandler::quit);
    QString printed;
    {
        OutputCapture capture(STDOUT_FILENO);
        loop.exec();
        printed = capture.text();
    }
    QCOMPARE(printed, QStringLiteral("quit slot requested\n"));
    // Closing the connection sends a logout without waiting for its answer.
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_LOGOUT, -1, 1, 5000));
}

// QTEST_MAIN rather than the GUI-less form, since these tests create QML engines.
QTEST_MAIN(ConfigMenuTest)
#include "core_config_menu.moc"
