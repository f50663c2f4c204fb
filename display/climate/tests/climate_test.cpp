// What the climate handlers add to their tables: the order QML sees, the
// cycle time both spray handlers follow, the schedule text, and an aroma
// test cycle against the stand-in's dispenser, seen through the handler.
#include <QGuiApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include "aireventhandler.h"
#include "airconeventhandler.h"
#include "aquaeventhandler.h"
#include "areatest.h"
#include "aromaeventhandler.h"
#include "coretest.h"

// Lets a const QMetaObject pointer be a column of the data table and be taken back by QFETCH.
Q_DECLARE_METATYPE(const QMetaObject *)

class ClimateTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { sim_clear_faults(m_standIn.sim()); }
    void metaObjectOrder_data();
    void metaObjectOrder();
    void everyReadSignals();
    void cycleTimeShared();
    void scheduleText_data();
    void scheduleText();
    void aromaTestCycle();

private:
    StandIn m_standIn;
};

// One row per handler gives its properties, its signals with their parameter names and its
// invokable methods, each list in the expected order. The aroma row follows the header's
// declarations, and the CABIN_NOTIFY names show up as parameters, as in
// selectableChanged(userEnabled) and cabinScheduleChanged(schedule).
void ClimateTest::metaObjectOrder_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QStringList>("signalOrder");
    QTest::addColumn<QStringList>("invokables");
    // Property order and signal order differ here: available is the first property yet
    // availableChanged is the eighth signal, and the two flag constants have no signal.
    QTest::newRow("AirEventHandler")
        << &AirEventHandler::staticMetaObject
        << QStringList{"available",       "allLevel",        "faceLevel", "bodyLevel",      "feetLevel",
                       "faceLevelPresel", "bodyLevelPresel", "feetLevelPresel", "fanFlags", "FANFLAG_NOFACE",
                       "FEETFAN_CONFIG_FLAG"}
        << QStringList{"allLevelChanged(level)",        "faceLevelChanged(level)",       "bodyLevelChanged(level)",
                       "feetLevelChanged(level)",       "faceLevelPreselChanged(level)", "bodyLevelPreselChanged(level)",
                       "feetLevelPreselChanged(level)", "availableChanged(available)",   "fanFlagsChanged(fanFlags)"}
        << QStringList{"refresh"};
    QTest::newRow("AirconEventHandler")
        << &AirconEventHandler::staticMetaObject
        << QStringList{"aircon", "selectable", "condensateLevel", "available"}
        << QStringList{"airconChanged(aircon)", "selectableChanged(selectable)", "condensateLevelChanged(tankFull)",
                       "availableChanged(available)"}
        << QStringList{"refresh"};
    QTest::newRow("AquaEventHandler")
        << &AquaEventHandler::staticMetaObject
        << QStringList{"aquaCool", "selectable", "cycleTime",   "percentLeft",
                       "testMode", "available",  "aquaLevelOk", "singleSprayCycle"}
        << QStringList{"aquaCoolChanged(aquaCool)",       "selectableChanged(userEnabled)",
                       "cycleTimeChanged(cycleTime)",     "percentLeftChanged(percentLeft)",
                       "testModeChanged(testMode)",       "availableChanged(available)",
                       "aquaLevelOkChanged(aquaLevelOk)", "singleSprayCycleChanged(singleSprayCycle)"}
        << QStringList{"refresh", "startTestCycle", "startInitProcess", "resetHistory"};
    QTest::newRow("AromaEventHandler")
        << &AromaEventHandler::staticMetaObject
        << QStringList{"aroma",         "selectable", "cycleTime", "percentLeft",  "cabinAroma",
                       "cabinAromaCycles", "aromaDuration", "available", "cabinSchedule"}
        << QStringList{"aromaChanged(aroma)",
                       "selectableChanged(userEnabled)",
                       "cycleTimeChanged(cycleTime)",
                       "percentLeftChanged(percentLeft)",
                       "cabinAromaChanged(cabinAroma)",
                       "cabinAromaCyclesChanged(cabinAromaCycles)",
                       "aromaDurationChanged(aromaDuration)",
                       "availableChanged(available)",
                       "cabinScheduleChanged(schedule)"}
        << QStringList{"refresh", "resetHistory", "startTestCycle"};
}

void ClimateTest::metaObjectOrder()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, properties);
    QFETCH(QStringList, signalOrder);
    QFETCH(QStringList, invokables);
    // The row's three lists are checked against the handler's static meta object.
    compareMetaObjectOrder(*meta, properties, signalOrder, invokables);
}

// Unchanged values are signalled again; the flag constants stay.
void ClimateTest::everyReadSignals()
{
    AirEventHandler handler;
    QSignalSpy spy(&handler, &AirEventHandler::faceLevelPreselChanged);
    sim_set_int(m_standIn.sim(), SV_FAN_FACE_LEVEL_PRESEL, 4, 0);
    handler.refresh(SV_FAN_FACE_LEVEL_PRESEL);
    // The second refresh reads the same 4, yet the spy counts two signals, so refresh does not
    // compare with the value it already holds.
    handler.refresh(SV_FAN_FACE_LEVEL_PRESEL);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(handler.faceLevelPresel(), 4u);
    // Both constants are read through the meta object as properties and carry the same values as
    // FanFlags in the pages test.
    QCOMPARE(handler.property("FANFLAG_NOFACE").toUInt(), 1u);
    QCOMPARE(handler.property("FEETFAN_CONFIG_FLAG").toUInt(), 4u);
}

// One stateval for both dispensers: a change of it reaches both handlers.
void ClimateTest::cycleTimeShared()
{
    AquaEventHandler aqua;
    AromaEventHandler aroma;
    QSignalSpy aquaSpy(&aqua, &AquaEventHandler::cycleTimeChanged);
    QSignalSpy aromaSpy(&aroma, &AromaEventHandler::cycleTimeChanged);
    // The set shows up as a change of SV_AQUA_AROMA_CYCLE_TIME, and each handler takes the new
    // value when refreshed with that id.
    aroma.setCycleTime(90.0f);
    uint32_t id = 0;
    QCOMPARE(client_get_next_changed(&id, 1000), 1);
    QCOMPARE(id, uint32_t(SV_AQUA_AROMA_CYCLE_TIME));
    aqua.refresh(id);
    aroma.refresh(id);
    QCOMPARE(aqua.cycleTime(), 90.0f);
    QCOMPARE(aroma.cycleTime(), 90.0f);
    // Each spy counts once across both the set and the refresh.
    QCOMPARE(aquaSpy.count(), 1);
    QCOMPARE(aromaSpy.count(), 1);
}

void ClimateTest::scheduleText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("schedule");
    // The 13 characters of the first entry plus 186 more make 199, which must come back whole.
    const QString longest = QStringLiteral("8:0#17:30#31,") + QString(186, 'x');
    // The empty entry between the commas is kept, because the text is not split here.
    QTest::newRow("entries with an empty one between") << "8:0#17:30#31,,9:15#10:0#96"
                                                       << "8:0#17:30#31,,9:15#10:0#96";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("199 characters whole") << longest << longest;
    // A two-byte UTF-8 character, which toStdString encodes and the handler must give back
    // unchanged.
    QTest::newRow("UTF-8") << QString::fromUtf8("Zeitplan \xc3\xbc") << QString::fromUtf8("Zeitplan \xc3\xbc");
}

// Kept as the text the schedule editor splits itself.
void ClimateTest::scheduleText()
{
    QFETCH(QString, stored);
    QFETCH(QString, schedule);
    AromaEventHandler handler;
    QSignalSpy spy(&handler, &AromaEventHandler::cabinScheduleChanged);
    sim_set_string(m_standIn.sim(), SV_CABIN_AROMA_SCHEDULE, stored.toStdString(), 0);
    handler.refresh(SV_CABIN_AROMA_SCHEDULE);
    QCOMPARE(handler.cabinSchedule(), schedule);
    // One signal per refresh, and its argument is the same text as the property, even for the
    // empty row.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), schedule);
}

// The service page's test cycle spends one cycle of supply; its reset
// refills it. The handler follows the stand-in's notifications.
void ClimateTest::aromaTestCycle()
{
    std::string answer;
    QVERIFY2(sim_control(m_standIn.sim(), "timing test=10", &answer), answer.c_str());
    sim_set_float(m_standIn.sim(), SV_AROMA_PERCENT_LEFT, 0.5f, 0);
    AromaEventHandler handler;
    // The value is set before the handler exists, so the constructor already reads 0.5.
    QCOMPARE(handler.percentLeft(), 0.5f);
    QSignalSpy spy(&handler, &AromaEventHandler::percentLeftChanged);

    // Builds a predicate that holds within 1e-6 of expected, since float supply values are
    // compared; expected is captured by value because the outer parameter ends when the outer
    // lambda returns.
    const auto percentLeft = [&](float expected) {
        return [&handler, expected]() { return qAbs(handler.percentLeft() - expected) <= 1e-6f; };
    };
    handler.startTestCycle();
    // One test cycle takes 0.5 down to 0.49, with one signal.
    QVERIFY(follow(handler, percentLeft(0.49f)));
    QCOMPARE(spy.count(), 1);
    handler.resetHistory();
    // The reset refills to 1.0, which gives the second signal.
    QVERIFY(follow(handler, percentLeft(1.0f)));
    QCOMPARE(spy.count(), 2);
}

int main(int argc, char **argv)
{
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    ClimateTest test;
    // Runs the private slots in declaration order, with init before each.
    return QTest::qExec(&test, argc, argv);
}

#include "climate_test.moc"
