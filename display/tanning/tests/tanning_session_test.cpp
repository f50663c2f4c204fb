// The session handler's own parts over the stand-in: start and stop, the
// elapsed time, equipment flags per cabin profile, flags signalled on change,
// the error block with its texts and answers, and the display's own
// no-communication error while centrald cannot be reached.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "areatest.h"
#include "coretest.h"
#include "tanningeventhandler.h"

namespace {

// A root object for rootSignalsStartAndStop: press() emits one of the two signals and returns the
// message of anything thrown while it is emitted, or "" when nothing is thrown, so invokeMethod
// callers can compare the error raised by the connected handler slot.
const char *const ROOT_QML = R"(
import QtQml 2.15
QtObject {
    signal startRequested()
    signal stopRequested()
    function press(start) {
        try { if (start) startRequested(); else stopRequested(); return "" } catch (e) { return e.message }
    }
}
)";

}  // namespace

class TanningSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every test function and every data row, so a fault added by one row, such as a
    // refused trigger in startStop, never reaches the next.
    void init() { sim_clear_faults(m_standIn.sim()); }
    void metaObjectOrder();
    void timesInScripts();
    void startStop_data();
    void startStop();
    void rootSignalsStartAndStop();
    void elapsed_data();
    void elapsed();
    void equipmentFlagsPerProfile_data();
    void equipmentFlagsPerProfile();
    void derivedFlagsSignalOnChange_data();
    void derivedFlagsSignalOnChange();
    void readsSignalEveryTime();
    void errorTexts_data();
    void errorTexts();
    void feedback_data();
    void feedback();
    void pendingItem();
    void pendingItemFallbacks();
    void noCommunication();

private:
    // Always the singleton, so values read in one test stay in the handler for the next; tests
    // that depend on a prior state set it themselves first.
    TanningEventHandler &h() { return TanningEventHandler::instance(); }
    // Runs the script in m_engine with the handler bound as h; the tests compare the result with
    // "" for success or with the error text the handler raised.
    QString run(const QString &script) { return runScript(m_engine, h(), script); }

    StandIn m_standIn;
    QQmlEngine m_engine;
};

void TanningSessionTest::initTestCase()
{
    // Points the handler at m_engine once for the whole run; rootSignalsStartAndStop switches to
    // its own engine and restores this one before returning.
    h().setEngine(&m_engine);
}

void TanningSessionTest::metaObjectOrder()
{
    // The handler's meta-object has QObject's as its direct parent, so every property, signal and
    // method listed below is declared in TanningEventHandler itself.
    const QMetaObject &meta = TanningEventHandler::staticMetaObject;
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    // Property order is the declaration order in the class, with the constant STATUS_* values and
    // sensorCheckTsThreshold taking their declared places among the rest.
    QCOMPARE(propertyNames(meta),
             QStringList({"tanning", "prePostTanning", "postTanning", "errorFeedback", "error", "errorType",
                          "errorUser", "errorCaption", "errorMessage", "maxTanningTime", "sensorTanningTime",
                          "tubeUvLevel", "ftUvLevel", "elapsedMin", "elapsedSec", "STATUS_NOMEASURE",
                          "STATUS_SUCCESS", "STATUS_FAILURE", "t73multi", "t73red", "sensorAvailable",
                          "sensorStatus", "sensorMeasureRemaining", "sensorMeasureResultPopupOpen", "sensorRequest",
                          "sensorHSIValidate", "sensorDemoMode", "sensorCheckStatusResult", "sensorCheckTs",
                          "sensorCheckTsThreshold", "sensorShowRGB", "sensorDebugR", "sensorDebugG", "sensorDebugB",
                          "sensorDebugTs", "sensorDebugSerial", "sensorDebugCount"}));
    // Signals follow the CABIN_NOTIFY order, not the property order: errorFeedbackChanged comes
    // after errorMessageChanged here. Normalized signatures spell qint64 as qlonglong.
    QCOMPARE(methodSignatures(meta, QMetaMethod::Signal),
             QStringList({"tanningChanged(bool)", "prePostTanningChanged(bool)", "postTanningChanged(bool)",
                          "maxTanningTimeChanged(uint)", "sensorTanningTimeChanged(uint)", "tubeUvLevelChanged(uint)",
                          "ftUvLevelChanged(uint)", "errorChanged(bool)", "errorTypeChanged(QString)",
                          "errorUserChanged(QString)", "errorCaptionChanged(QString)", "errorMessageChanged(QString)",
                          "errorFeedbackChanged(QString)", "elapsedMinChanged(uint)", "elapsedSecChanged(uint)",
                          "t73MultiChanged(bool)", "t73RedChanged(bool)", "sensorAvailableChanged(bool)",
                          "sensorHSIValidateChanged(bool)", "sensorDemoModeChanged(bool)",
                          "sensorShowRGBChanged(bool)", "sensorDebugRChanged(float)", "sensorDebugGChanged(float)",
                          "sensorDebugBChanged(float)", "sensorDebugTsChanged(qlonglong)", "sensorDebugSerialChanged(uint)",
                          "sensorDebugCountChanged(uint)", "sensorRequestChanged(bool)", "sensorStatusChanged(uint)",
                          "sensorCheckStatusResultChanged(bool)", "sensorCheckTsChanged(qlonglong)",
                          "sensorMeasureRemainingChanged(uint)", "sensorMeasureResultPopupOpenChanged(bool)"}));
    // The two public slots come first, then the four Q_INVOKABLE methods.
    QCOMPARE(methodSignatures(meta, QMetaMethod::Slot) + methodSignatures(meta, QMetaMethod::Method),
             QStringList({"startTanning()", "stopTanning()", "refresh(uint32_t)", "sensorCheckStatus()",
                          "sensorCalibrate()", "sensorResetMeasurement()"}));
    const int elapsedMin = meta.indexOfSignal("elapsedMinChanged(uint)");
    // The parameter name comes from the third argument of CABIN_NOTIFY, here min, which QML
    // handlers see as the argument name.
    QCOMPARE(meta.method(elapsedMin).parameterNames(), QList<QByteArray>({"min"}));
    QCOMPARE(h().property("sensorCheckTsThreshold").toLongLong(), 172800);
    QCOMPARE(h().property("STATUS_NOMEASURE").toUInt(), 0u);
    QCOMPARE(h().property("STATUS_SUCCESS").toUInt(), 1u);
    QCOMPARE(h().property("STATUS_FAILURE").toUInt(), 2u);
}

// The signed 64-bit times reach scripts as numbers.
void TanningSessionTest::timesInScripts()
{
    // 1765800000 + 172800 must give 1765972800 exactly under strict !==; a time that reached the
    // script as a string would concatenate instead of adding and fail the check.
    sim_set_long(m_standIn.sim(), SV_SENSOR_CHECK_TS, 1765800000, 0);
    h().refresh(SV_SENSOR_CHECK_TS);
    QCOMPARE(run("if (h.sensorCheckTs + h.sensorCheckTsThreshold !== 1765972800) throw new Error(h.sensorCheckTs)"),
             QString());
}

void TanningSessionTest::startStop_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("running");
    // unreadable makes the state read fail; refused makes the trigger itself fail; action is the
    // id expected to be sent, 0 for none; line is the expected standard output.
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("line");
    QTest::newRow("start while idle") << true << false << false << false << "" << 50 << "sending start request\n";
    // A start while the state already reads running raises an error and sends nothing, and
    // likewise a stop while idle.
    QTest::newRow("start while running") << true << true << false << false << "Tanning already started" << 0 << "";
    QTest::newRow("stop while running") << false << true << false << false << "" << 51 << "sending stop request\n";
    QTest::newRow("stop while idle") << false << false << false << false << "Tanning not started" << 0 << "";
    QTest::newRow("start, state unreadable")
        << true << false << true << false << "Failed to get tanning state info" << 0 << "";
    QTest::newRow("stop, state unreadable")
        << false << true << true << false << "Failed to get tanning state info" << 0 << "";
    // A refused request is still sent and still prints its line; only the failure text is raised
    // afterwards.
    QTest::newRow("start, request refused")
        << true << false << false << true << "Failed to send start request" << 50 << "sending start request\n";
    QTest::newRow("stop, request refused")
        << false << true << false << true << "Failed to send stop request" << 51 << "sending stop request\n";
}

// The session state read at the moment of the request decides; nothing is
// sent when it cannot be read.
void TanningSessionTest::startStop()
{
    QFETCH(bool, start);
    QFETCH(bool, running);
    QFETCH(bool, unreadable);
    QFETCH(bool, refused);
    QFETCH(QString, error);
    QFETCH(int, action);
    QFETCH(QString, line);
    Sim *sim = m_standIn.sim();
    sim_set_bool(sim, SV_TANNING, running, 0);
    // A fault on reading SV_TANNING as a boolean makes readTanning fail, so no trigger may follow.
    if (unreadable)
        sim_add_fault(sim, SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_BOOL, SV_TANNING});
    // The fault targets the action the row sends, 50 for start and 51 for stop.
    if (refused)
        sim_add_fault(sim, SimFault{SIM_FAULT_ERROR, IPC_CMD_TRIGGER_ACTION, uint16_t(start ? 50 : 51)});
    // Cleared after the setup writes so requests() below sees only what the start or stop call
    // sent.
    sim_journal_clear(sim);
    {
        OutputCapture output(STDOUT_FILENO);
        QCOMPARE(run(start ? "h.startTanning()" : "h.stopTanning()"), error);
        QCOMPARE(output.text(), line);
    }
    const std::vector<SimRequest> actions = m_standIn.requests(IPC_CMD_TRIGGER_ACTION);
    QCOMPARE(actions.size(), size_t(action ? 1 : 0));
    if (action) {
        QCOMPARE(int(actions[0].id), action);
        QCOMPARE(actions[0].origin, uint32_t(ORIGIN_USER));
    }
    std::string answer;
    // Sent after every row, whether or not a start went out, so no session from this row is left
    // for the next.
    sim_control(sim, "session stop", &answer);
}

void TanningSessionTest::rootSignalsStartAndStop()
{
    // A separate engine whose root object provides the start and stop signals that connectQmlItems
    // connects to the handler.
    QQmlApplicationEngine engine;
    engine.loadData(ROOT_QML);
    QVERIFY(!engine.rootObjects().isEmpty());
    QObject *root = engine.rootObjects().first();
    h().setEngine(&engine);
    h().connectQmlItems(&engine);
    Sim *sim = m_standIn.sim();
    sim_set_bool(sim, SV_TANNING, false, 0);
    sim_journal_clear(sim);
    QVariant result;
    OutputCapture output(STDOUT_FILENO);
    QVERIFY(QMetaObject::invokeMethod(root, "press", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, true)));
    QCOMPARE(result.toString(), QString());
    // Pressing start with the state idle must send exactly one SV_TANNING_START trigger, which
    // shows the root's signal reaches startTanning.
    QCOMPARE(m_standIn.requests(IPC_CMD_TRIGGER_ACTION, SV_TANNING_START).size(), size_t(1));
    std::string answer;
    sim_control(sim, "session stop", &answer);
    // Set to idle again after the session stop, so the stop press finds no running session and
    // refuses.
    sim_set_bool(sim, SV_TANNING, false, 0);
    // The error raised by the slot reaches the code that emitted the signal.
    QVERIFY(QMetaObject::invokeMethod(root, "press", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, false)));
    QCOMPARE(result.toString(), QStringLiteral("Tanning not started"));
    QCOMPARE(m_standIn.requests(IPC_CMD_TRIGGER_ACTION, SV_TANNING_STOP).size(), size_t(0));
    h().setEngine(&m_engine);
}

void TanningSessionTest::elapsed_data()
{
    // Worked splits: 125 seconds give 2 minutes and 5 seconds, 3599 give 59 and 59, 60 gives
    // exactly 1 and 0.
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<uint>("minutes");
    QTest::addColumn<uint>("rest");
    QTest::newRow("0") << 0u << 0u << 0u;
    QTest::newRow("59") << 59u << 0u << 59u;
    QTest::newRow("60") << 60u << 1u << 0u;
    QTest::newRow("125") << 125u << 2u << 5u;
    QTest::newRow("3599") << 3599u << 59u << 59u;
}

void TanningSessionTest::elapsed()
{
    QFETCH(uint, seconds);
    QFETCH(uint, minutes);
    QFETCH(uint, rest);
    sim_set_int(m_standIn.sim(), SV_TANNING_ELAPSED, seconds, 0);
    QStringList order;
    // Both lambdas write into the local list to record the emission order, which must be minutes
    // before seconds.
    QMetaObject::Connection a = connect(&h(), &TanningEventHandler::elapsedMinChanged, this,
                                        [&](uint min) { order << QStringLiteral("min %1").arg(min); });
    QMetaObject::Connection b = connect(&h(), &TanningEventHandler::elapsedSecChanged, this,
                                        [&](uint sec) { order << QStringLiteral("sec %1").arg(sec); });
    h().refresh(SV_TANNING_ELAPSED);
    // Disconnected before the checks because the lambdas hold the local list by reference and
    // later refreshes would write into it after it is gone.
    disconnect(a);
    disconnect(b);
    QCOMPARE(order, QStringList({QStringLiteral("min %1").arg(minutes), QStringLiteral("sec %1").arg(rest)}));
    QCOMPARE(h().elapsedMin(), minutes);
    QCOMPARE(h().elapsedSec(), rest);
}

void TanningSessionTest::equipmentFlagsPerProfile_data()
{
    // The three flags expected for each cabin profile: only novideo has no sensor, only t73 sets
    // t73multi, only p58 sets t73red.
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("sensorAvailable");
    QTest::addColumn<bool>("t73multi");
    QTest::addColumn<bool>("t73red");
    QTest::newRow("novideo") << "novideo" << false << false << false;
    QTest::newRow("video") << "video" << true << false << false;
    QTest::newRow("stelo") << "stelo" << true << false << false;
    QTest::newRow("t73") << "t73" << true << true << false;
    QTest::newRow("p58") << "p58" << true << false << true;
}

void TanningSessionTest::equipmentFlagsPerProfile()
{
    QFETCH(QString, profile);
    QFETCH(bool, sensorAvailable);
    QFETCH(bool, t73multi);
    QFETCH(bool, t73red);
    // Loads the named profile from CABINS_DIR into the Sim, and refresh(0) is expected to re-read
    // the pill values the three flags derive from.
    applyProfile(m_standIn.sim(), CABINS_DIR, profile);
    h().refresh(0);
    QCOMPARE(h().sensorAvailable(), sensorAvailable);
    QCOMPARE(h().t73multi(), t73multi);
    QCOMPARE(h().t73red(), t73red);
}

void TanningSessionTest::derivedFlagsSignalOnChange_data()
{
    // first and second are raw values written to id, before and after the derived flag expected
    // from each.
    QTest::addColumn<uint>("id");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    // The sensor flag uses bit 0: 3 and 1 set it, 2 clears it, so 1 followed by 3 must raise no
    // signal.
    QTest::newRow("sensor bit 0 of 3, then 2") << uint(SV_PILL_SENSOR) << 3u << 2u << "sensorAvailable" << true << false;
    QTest::newRow("sensor 1, then 3") << uint(SV_PILL_SENSOR) << 1u << 3u << "sensorAvailable" << true << true;
    QTest::newRow("glimora 2, then 1") << uint(SV_PILL_GLIMORA) << 2u << 1u << "t73multi" << true << false;
    QTest::newRow("display kind 5, then 4") << uint(SV_PILL_OUTDISPLAY_TYPE) << 5u << 4u << "t73red" << true << false;
    // The popup flag from the remaining time: 300, 295 and 1000 give true and 294 gives false, so
    // the rows place its edge between 294 and 295.
    QTest::newRow("remaining 300, then 294") << uint(SV_SENSOR_MEASURE_REMAINING) << 300u << 294u
                                             << "sensorMeasureResultPopupOpen" << true << false;
    QTest::newRow("remaining 295, then 1000") << uint(SV_SENSOR_MEASURE_REMAINING) << 295u << 1000u
                                              << "sensorMeasureResultPopupOpen" << true << true;
}

// The derived flags signal only when they change, also on a repeated read.
void TanningSessionTest::derivedFlagsSignalOnChange()
{
    QFETCH(uint, id);
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(QString, flag);
    QFETCH(bool, before);
    QFETCH(bool, after);
    // Looked up by name so one test covers all four flags; notifySignal() supplies the signal for
    // the spy.
    const QMetaProperty property = h().metaObject()->property(h().metaObject()->indexOfProperty(qPrintable(flag)));
    sim_set_int(m_standIn.sim(), uint16_t(id), first, 0);
    h().refresh(id);
    QCOMPARE(property.read(&h()).toBool(), before);
    // Created after the first read, so only the repeated read of the same value and the read of
    // the second value are counted.
    QSignalSpy spy(&h(), property.notifySignal());
    h().refresh(id);
    QCOMPARE(spy.count(), 0);
    sim_set_int(m_standIn.sim(), uint16_t(id), second, 0);
    h().refresh(id);
    QCOMPARE(property.read(&h()).toBool(), after);
    // Exactly one signal when the flag changes, none when it stays, no matter that the raw value
    // changed.
    QCOMPARE(spy.count(), before == after ? 0 : 1);
}

// Unlike the derived flags, plain reads signal on every refresh even with an unchanged value: two
// refreshes give two signals each.
void TanningSessionTest::readsSignalEveryTime()
{
    QSignalSpy tanning(&h(), &TanningEventHandler::tanningChanged);
    QSignalSpy remaining(&h(), &TanningEventHandler::sensorMeasureRemainingChanged);
    sim_set_int(m_standIn.sim(), SV_SENSOR_MEASURE_REMAINING, 17, 0);
    h().refresh(SV_TANNING);
    h().refresh(SV_TANNING);
    h().refresh(SV_SENSOR_MEASURE_REMAINING);
    h().refresh(SV_SENSOR_MEASURE_REMAINING);
    QCOMPARE(tanning.count(), 2);
    QCOMPARE(remaining.count(), 2);
    QCOMPARE(h().sensorMeasureRemaining(), 17u);
}

void TanningSessionTest::errorTexts_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("user");
    // Type code 0 maps to the empty text while user code 0 maps to block; 7, 9 and the largest
    // uint fall back to err and block.
    QTest::newRow("0") << 0u << "" << "block";
    QTest::newRow("1") << 1u << "info" << "block";
    QTest::newRow("2") << 2u << "warn" << "blocksm";
    QTest::newRow("3") << 3u << "err" << "confirm";
    QTest::newRow("4") << 4u << "permission" << "yesno";
    QTest::newRow("5") << 5u << "laundry" << "cancel";
    QTest::newRow("6") << 6u << "daliinit" << "reauth";
    QTest::newRow("7") << 7u << "err" << "block";
    QTest::newRow("9") << 9u << "err" << "block";
    QTest::newRow("4294967295") << 4294967295u << "err" << "block";
}

// Type and user codes as QML sees them, as properties and signal arguments.
void TanningSessionTest::errorTexts()
{
    QFETCH(uint, code);
    QFETCH(QString, type);
    QFETCH(QString, user);
    QCOMPARE(errorTypeText(code), type);
    QCOMPARE(errorUserText(code), user);
    Sim *sim = m_standIn.sim();
    // Code 8 is not among the rows, so the primed stored codes differ from every row's code and
    // each row's refresh is a change that must signal exactly once.
    sim_set_int(sim, SV_ERROR_TYPE, 8, 0);
    sim_set_int(sim, SV_ERROR_USER, 8, 0);
    sim_set_bool(sim, SV_ERROR_ACTIVE, true, 0);
    h().refresh(SV_ERROR_ACTIVE);
    // Spies start after the priming refresh so only the change to the row's code is counted.
    QSignalSpy typeSpy(&h(), &TanningEventHandler::errorTypeChanged);
    QSignalSpy userSpy(&h(), &TanningEventHandler::errorUserChanged);
    sim_set_int(sim, SV_ERROR_TYPE, code, 0);
    sim_set_int(sim, SV_ERROR_USER, code, 0);
    h().refresh(SV_ERROR_ACTIVE);
    QCOMPARE(h().errorType(), type);
    QCOMPARE(h().errorUser(), user);
    QCOMPARE(typeSpy.count(), 1);
    // The signal carries the text, not the number, as QML handlers receive it.
    QCOMPARE(typeSpy.at(0).at(0).toString(), type);
    QCOMPARE(userSpy.count(), 1);
    QCOMPARE(userSpy.at(0).at(0).toString(), user);
}

void TanningSessionTest::feedback_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent");
    QTest::newRow("confirmed") << "confirmed" << "1";
    QTest::newRow("yes") << "yes" << "2";
    QTest::newRow("no") << "no" << "3";
    // Matching is exact: "Yes" with a capital, the empty text and "ok" are all refused with
    // "Unknown error feedback" and nothing is written.
    QTest::newRow("Yes") << "Yes" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("ok") << "ok" << "";
}

// The answers by their codes; any other text is refused before sending.
void TanningSessionTest::feedback()
{
    QFETCH(QString, text);
    QFETCH(QString, sent);
    sim_journal_clear(m_standIn.sim());
    QSignalSpy spy(&h(), &TanningEventHandler::errorFeedbackChanged);
    QCOMPARE(run(QStringLiteral("h.errorFeedback = '%1'").arg(text)),
             sent.isEmpty() ? QStringLiteral("Unknown error feedback") : QString());
    const std::vector<SimRequest> writes = m_standIn.requests(IPC_CMD_SET_INT, SV_ERROR_FEEDBACK);
    // Accepted answers produce exactly one SET_INT to SV_ERROR_FEEDBACK carrying the code:
    // confirmed 1, yes 2, no 3.
    QCOMPARE(writes.size(), size_t(sent.isEmpty() ? 0 : 1));
    if (!sent.isEmpty())
        QCOMPARE(QString::fromStdString(writes[0].value), sent);
    QCOMPARE(h().errorFeedback(), QString());
    QCOMPARE(spy.count(), 0);
}

void TanningSessionTest::pendingItem()
{
    Sim *sim = m_standIn.sim();
    std::string answer;
    // A 199-character caption must come back whole in errorCaption.
    const std::string caption(199, 'C');
    // The Sim command gives the type and user texts, then caption and message separated by |, with
    // non-ASCII text in the message.
    QVERIFY(sim_control(sim, "error warn confirm " + caption + "|Bitte die Tür schließen", &answer));
    sim_journal_clear(sim);
    h().refresh(SV_ERROR_ACTIVE);
    // A single refresh of 153 reads the flag first and then 154 to 157 once each, in that order.
    QCOMPARE(journalReads(sim_journal(sim)),
             QStringList({"10 153", "20 154", "20 155", "30 156", "30 157"}));
    QVERIFY(h().error());
    QCOMPARE(h().errorType(), QStringLiteral("warn"));
    QCOMPARE(h().errorUser(), QStringLiteral("confirm"));
    QCOMPARE(h().errorCaption(), QString::fromStdString(caption));
    QCOMPARE(h().errorMessage(), QStringLiteral("Bitte die Tür schließen"));

    // Read again: only the flag is signalled.
    QSignalSpy error(&h(), &TanningEventHandler::errorChanged);
    QSignalSpy caption2(&h(), &TanningEventHandler::errorCaptionChanged);
    QSignalSpy message(&h(), &TanningEventHandler::errorMessageChanged);
    QSignalSpy type(&h(), &TanningEventHandler::errorTypeChanged);
    h().refresh(SV_ERROR_ACTIVE);
    // While the item stays pending the flag signals on each read, but caption, message and type,
    // being unchanged, signal nothing.
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.at(0).at(0).toBool(), true);
    QCOMPARE(caption2.count() + message.count() + type.count(), 0);

    // 154 to 158 alone re-read nothing.
    sim_journal_clear(sim);
    for (uint id : {154u, 155u, 156u, 157u, 158u})
        h().refresh(id);
    QCOMPARE(sim_journal(sim).size(), size_t(0));

    // Cleared: the flag falls once, the rest stays.
    QVERIFY(sim_control(sim, "error-clear", &answer));
    h().refresh(SV_ERROR_ACTIVE);
    h().refresh(SV_ERROR_ACTIVE);
    // Only one more signal, for the fall to false, over two refreshes: once cleared, a repeated
    // read of the flag signals nothing.
    QCOMPARE(error.count(), 2);
    QCOMPARE(error.at(1).at(0).toBool(), false);
    // The texts of the cleared item stay readable after the flag falls.
    QCOMPARE(h().errorType(), QStringLiteral("warn"));
    QCOMPARE(h().errorMessage(), QStringLiteral("Bitte die Tür schließen"));
}

void TanningSessionTest::pendingItemFallbacks()
{
    Sim *sim = m_standIn.sim();
    std::string answer;
    QVERIFY(sim_control(sim, "error info yesno Frage|Weiter?", &answer));
    h().refresh(SV_ERROR_ACTIVE);
    // The first refresh must read the real user text, so the fallbacks below visibly replace
    // stored values.
    QCOMPARE(h().errorUser(), QStringLiteral("yesno"));
    sim_add_fault(sim, SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_INT, SV_ERROR_TYPE});
    sim_add_fault(sim, SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_INT, SV_ERROR_USER});
    sim_add_fault(sim, SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_STRING, SV_ERROR_TITLE});
    sim_add_fault(sim, SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_STRING, SV_ERROR_MESSAGE});
    OutputCapture capture(STDERR_FILENO);
    // All four part reads fail while the flag read succeeds; each failure logs its own line to
    // standard error.
    h().refresh(SV_ERROR_ACTIVE);
    for (const char *line : {"Failed to get error type\n", "Failed to get error user type\n",
                             "Failed to get error title\n", "Failed to get error message\n"})
        QVERIFY2(capture.text().contains(QLatin1String(line)), qPrintable(capture.text()));
    QVERIFY(h().error());
    QCOMPARE(h().errorType(), QStringLiteral("err"));
    QCOMPARE(h().errorUser(), QStringLiteral("block"));
    // Each failed part takes its own fallback: err, block, SYSTEM ERROR and Unknown Error, and the
    // item still counts as pending.
    QCOMPARE(h().errorCaption(), QStringLiteral("SYSTEM ERROR"));
    QCOMPARE(h().errorMessage(), QStringLiteral("Unknown Error"));
    // Clears the item so the following tests begin with no pending error; the faults are removed
    // by init.
    sim_control(sim, "error-clear", &answer);
    h().refresh(SV_ERROR_ACTIVE);
}

// centrald stopped: refresh(153) shows the display's own error, in the
// display language, until 153 can be read again.
void TanningSessionTest::noCommunication()
{
    QStringList order;
    // Each connection appends its name and value to one list, so the order of all five signals can
    // be checked together.
    const auto record = [&](const char *name) {
        return [&order, name](const QVariant &value) { order << QStringLiteral("%1 %2").arg(name, value.toString()); };
    };
    QList<QMetaObject::Connection> connections = {
        connect(&h(), &TanningEventHandler::errorCaptionChanged, this, record("caption")),
        connect(&h(), &TanningEventHandler::errorMessageChanged, this, record("message")),
        connect(&h(), &TanningEventHandler::errorTypeChanged, this, record("type")),
        connect(&h(), &TanningEventHandler::errorUserChanged, this, record("user")),
        connect(&h(), &TanningEventHandler::errorChanged, this, record("error")),
    };
    m_standIn.stop();
    {
        OutputCapture capture(STDERR_FILENO);
        h().refresh(SV_ERROR_ACTIVE);
        QVERIFY2(capture.text().contains(QStringLiteral("Failed to get error state\n")), qPrintable(capture.text()));
    }
    // The texts and codes are signalled before the flag, so a listener on errorChanged already
    // finds them set.
    QCOMPARE(order, QStringList({"caption STÖRUNG", "message Keine Kommunikation mit Systembackend möglich",
                                 "type err", "user block", "error true"}));
    QVERIFY(h().error());

    QTranslator english;
    // The texts are translated at each failed read, so installing the English translator changes
    // them on the next refresh.
    QVERIFY(english.load(QStringLiteral(CABIN_QM_DIR "/Korvel_en.qm")));
    QCoreApplication::installTranslator(&english);
    order.clear();
    {
        OutputCapture quiet(STDERR_FILENO);
        h().refresh(SV_ERROR_ACTIVE);
    }
    QCoreApplication::removeTranslator(&english);
    // All five signal again, type and user included, although err and block did not change: this
    // path emits every part every time.
    QCOMPARE(order, QStringList({"caption FAILURE", "message No communication with system backend", "type err",
                                 "user block", "error true"}));

    // centrald back: the next read of 153 clears the error.
    m_standIn.restart();
    order.clear();
    {
        OutputCapture quiet(STDERR_FILENO);
        // The comma expression refreshes 153 on every poll until centrald answers again and the
        // flag falls.
        QTRY_VERIFY((h().refresh(SV_ERROR_ACTIVE), !h().error()));
    }
    // The final emission is the flag falling to false.
    QCOMPARE(order.last(), QStringLiteral("error false"));
    // Disconnected because the recording lambdas refer to the local list.
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);
}

int main(int argc, char **argv)
{
    // The application configuration is selected before QGuiApplication and any handler exist.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    TanningSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tanning_session_test.moc"
