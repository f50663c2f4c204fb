// The sunshine and preselection handlers' own parts: meta-objects of both
// shapes, derived flags, emit rules and the audio-source mask. Built once
// without and once with the red-light members.
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include "areatest.h"
#include "coretest.h"
#include "preselectioneventhandler.h"
#include "sunshineeventhandler.h"

namespace {

#ifdef CABIN_RED_LIGHT
// Lets the tests pick expected counts and lists with ordinary expressions, and lets main choose
// the matching application configuration.
constexpr bool RED_LIGHT = true;
#else
constexpr bool RED_LIGHT = false;
#endif

// One property as QML sees it: "name" read-only, "name=" writable, "NAME:value" constant.
QStringList propertiesOf(const QMetaObject &meta, const QObject &object)
{
    QStringList properties;
    // Starting at propertyOffset skips the base meta-object's properties, such as objectName, so
    // only the handler's own members are listed.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); i++) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        // Constants are read from the object itself, giving entries such as "boosterLevelMax:3" or
        // "INTENSITY_MIRADEL:9".
        if (property.isConstant())
            properties << name + ':' + property.read(&object).toString();
        else
            properties << name + (property.isWritable() ? "=" : "");
    }
    return properties;
}

// Yields "name->signal" pairs, for example "intensity->intensityChanged". Properties without a
// notify signal, such as constants, are left out.
QStringList notifiesOf(const QMetaObject &meta)
{
    QStringList notifies;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); i++) {
        if (meta.property(i).hasNotifySignal())
            notifies << QString::fromLatin1(meta.property(i).name()) + "->" +
                            QString::fromLatin1(meta.property(i).notifySignal().name());
    }
    return notifies;
}

// In the reduced build this returns an empty list, so "+ redOnly(...)" adds nothing to the
// expected lists.
QStringList redOnly(const QStringList &names)
{
    return RED_LIGHT ? names : QStringList();
}

// Listed in the published order, with values running 0 to 9.
const QStringList INTENSITY_CONSTANTS = {
    "INTENSITY_UNDEFINED:0", "INTENSITY_SENSITIVE:1", "INTENSITY_MEDIUM:2", "INTENSITY_INTENSIVE:3",
    "INTENSITY_DYNAMIC:4",   "INTENSITY_ESSENTIAL:5", "INTENSITY_CONTROLLED:6", "INTENSITY_ENERGIZING:7",
    "INTENSITY_BEAUTY:8",    "INTENSITY_MIRADEL:9"};

}  // namespace

class UvHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before each test function, so a fault queued by one test cannot reach the
    // next.
    void init() { sim_clear_faults(m_standIn.sim()); }
    void metaObjects_data();
    void metaObjects();
    void everyReadSignals_data();
    void everyReadSignals();
    void writeChangesNothingLocally();
    void redStatevalsOfTheShape_data();
    void redStatevalsOfTheShape();
    void audioSource_data();
    void audioSource();
    void audioSourceFalseSendsNothing_data();
    void audioSourceFalseSendsNothing();
#ifdef CABIN_RED_LIGHT
    void headlightAvailable_data();
    void headlightAvailable();
    void headlightFailedReads_data();
    void headlightFailedReads();
    void redEUFrontend_data();
    void redEUFrontend();
    void failedUvCodeEndsThePass();
#endif

private:
    // Puts a value into the simulated store so that a later refresh or construction reads it.
    void setInt(uint16_t id, uint32_t value) { QVERIFY(sim_set_int(m_standIn.sim(), id, value, 0)); }
    void setBool(uint16_t id, bool value) { QVERIFY(sim_set_bool(m_standIn.sim(), id, value, 0)); }

    // Every test reads and writes through this simulator: its faults, journal and stored values.
    StandIn m_standIn;
};

void UvHandlerTest::metaObjects_data()
{
    QTest::addColumn<QObject *>("handler");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QStringList>("signalNames");
    QTest::addColumn<QStringList>("invokables");

    // Read-only maxima carry no "=", and the RED_ constants run 0 to 6, ending with
    // RED_RECOVERY:6.
    const QStringList sunshineRed = {"redEUFrontend",        "redHeadlightAvailable", "redHeadlightSelectable=",
                                     "redHeadlight=",        "redPerformance=",       "faceRedIntensity=",
                                     "faceRedIntensityMax",  "faceWarmthIntensity=",  "faceWarmthIntensityMax",
                                     "bodyRedIntensity=",    "bodyRedIntensityMax",   "bodyWarmthIntensity=",
                                     "bodyWarmthIntensityMax", "RED_UNDEFINED:0",     "RED_ANTIAGING:1",
                                     "RED_BEAUTY:2",         "RED_PAINRELIEF:3",      "RED_ENERGIZING:4",
                                     "RED_SLIMMING:5",       "RED_RECOVERY:6"};
    // Sunshine's only invokable is refresh. Preselection has none, so its row ends with an empty
    // list.
    QTest::newRow("SunshineEventHandler")
        << static_cast<QObject *>(&SunshineEventHandler::instance())
        << QStringList{"intensity=", "prevUvIntensity", "boosterLevelMax:3"} + INTENSITY_CONSTANTS +
               QStringList{"boosterLevel=", "boosterLevelFace=", "faceLevel=", "bodyLevel=", "uvAdjustment=",
                           "gmAvailable", "faceLevelMax", "daliTubesAvailable", "daliFTAvailable"} +
               redOnly(sunshineRed)
        << QStringList{"intensityChanged(uint)", "prevUvIntensityChanged(uint)", "boosterLevelChanged(uint)",
                       "boosterLevelFaceChanged(uint)", "faceLevelChanged(uint)", "bodyLevelChanged(uint)",
                       "uvAdjustmentChanged(float)", "gmAvailableChanged(uint)", "faceLevelMaxChanged(uint)",
                       "daliTubesAvailableChanged(bool)", "daliFTAvailableChanged(bool)"} +
               redOnly({"redHeadlightAvailableChanged(bool)", "redHeadlightSelectableChanged(bool)",
                        "redHeadlightChanged(bool)", "redEUFrontendChanged(bool)", "redPerformanceChanged(uint)",
                        "faceRedIntensityChanged(uint)", "faceRedIntensityMaxChanged(uint)",
                        "faceWarmthIntensityChanged(uint)", "faceWarmthIntensityMaxChanged(uint)",
                        "bodyRedIntensityChanged(uint)", "bodyRedIntensityMaxChanged(uint)",
                        "bodyWarmthIntensityChanged(uint)", "bodyWarmthIntensityMaxChanged(uint)"})
        << QStringList{"refresh(uint32_t)"};
    QTest::newRow("PreselectionEventHandler")
        << static_cast<QObject *>(&PreselectionEventHandler::instance())
        << QStringList{"uvPerformance=", "audioSourceOff=", "audioSourceStudio=", "audioSourceMp3=",
                       "audioSourceBluetooth=", "voiceControl=", "aircon=", "aroma=", "aquaCool=",
                       "outdisplayDefaultPanel=", "DEFAULT_PANEL_UNSPEC:0", "DEFAULT_PANEL_SUNSHINE:1",
                       "DEFAULT_PANEL_SELECT_LIGHT:2", "postTanningDuration=", "postTanningFanLevel=",
                       "posttanCleanHint="} +
               redOnly({"redPerformance="})
        << QStringList{"uvPerformanceChanged(uint)", "audioSourceOffChanged(uint)", "audioSourceStudioChanged(uint)",
                       "audioSourceMp3Changed(uint)", "audioSourceBluetoothChanged(uint)", "voiceControlChanged(bool)",
                       "airconChanged(bool)", "aromaChanged(bool)", "aquaCoolChanged(uint)",
                       "posttanCleanHintChanged(bool)", "postTanningDurationChanged(uint)",
                       "postTanningFanLevelChanged(uint)", "outdisplayDefaultPanelChanged(uint)"} +
               redOnly({"redPerformanceChanged(uint)"})
        << QStringList{};
}

// Properties, constants and signals in the published order; every value
// notifies with its own <name>Changed.
void UvHandlerTest::metaObjects()
{
    QFETCH(QObject *, handler);
    QFETCH(QStringList, properties);
    QFETCH(QStringList, signalNames);
    QFETCH(QStringList, invokables);
    const QMetaObject &meta = *handler->metaObject();
    // The direct superclass must be QObject, so the offset used by propertiesOf leaves exactly the
    // handler's members.
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QCOMPARE(propertiesOf(meta, *handler), properties);
    QCOMPARE(methodSignatures(meta, QMetaMethod::Signal), signalNames);
    QCOMPARE(methodSignatures(meta, QMetaMethod::Method), invokables);
    // Neither handler may expose slots; reads arrive through refresh.
    QCOMPARE(methodSignatures(meta, QMetaMethod::Slot), QStringList());
    // Every notifying property must use <name>Changed, e.g. faceLevel with faceLevelChanged.
    for (const QString &notify : notifiesOf(meta))
        QCOMPARE(notify.section("->", 1), notify.section("->", 0, 0) + "Changed");
}

void UvHandlerTest::everyReadSignals_data()
{
    QTest::addColumn<QObject *>("handler");
    QTest::addColumn<int>("row");
    // Both handlers are walked through their table rows, one data row per (row, signal) pair. The
    // row index is stored, and the Row is looked up again in the test.
    for (AbstractEventHandler *handler : {static_cast<AbstractEventHandler *>(&SunshineEventHandler::instance()),
                                          static_cast<AbstractEventHandler *>(&PreselectionEventHandler::instance())}) {
        for (int row = 0; row < handler->table().size(); row++) {
            for (const QMetaMethod &notify : handler->table()[row].notifies) {
                // redEUFrontendChanged is skipped because it fires only on a change, which
                // redEUFrontend checks.
                if (notify.name() != "redEUFrontendChanged")
                    QTest::addRow("%s %s", handler->metaObject()->className(), notify.name().constData())
                        << static_cast<QObject *>(handler) << row;
            }
        }
    }
}

// Each read signals its values, also when nothing changed; redEUFrontend
// (below) and the headlight flag are the on-change exceptions.
void UvHandlerTest::everyReadSignals()
{
    QFETCH(QObject *, handler);
    QFETCH(int, row);
    auto *tested = static_cast<AbstractEventHandler *>(handler);
    const AbstractEventHandler::Row &read = tested->table()[row];
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QMetaMethod &notify : read.notifies)
        spies.push_back(std::make_unique<QSignalSpy>(tested, notify));
    // Refreshing twice with an unchanged store means a handler that compared old and new values
    // would stay silent the second time. Each spy therefore expects 2.
    tested->refresh(read.ids.first());
    tested->refresh(read.ids.first());
    for (const std::unique_ptr<QSignalSpy> &spy : spies)
        QCOMPARE(spy->count(), 2);
}

void UvHandlerTest::writeChangesNothingLocally()
{
    SunshineEventHandler handler;
    // Trace: the store holds 2, refresh reads 2, and setIntensity(9) sends 9 to the store but
    // leaves the local value at 2. Only the next refresh reads 9 back and emits once with 9.
    setInt(SV_UV_INTENSITY, 2);
    handler.refresh(SV_UV_INTENSITY);
    handler.setIntensity(9);
    QCOMPARE(handler.intensity(), 2u);
    QSignalSpy spy(&handler, &SunshineEventHandler::intensityChanged);
    handler.refresh(SV_UV_INTENSITY);
    QCOMPARE(handler.intensity(), 9u);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), 9u);
}

void UvHandlerTest::redStatevalsOfTheShape_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("sunshineReads");
    QTest::addColumn<int>("preselectionReads");
    // Counts are journal entries per refresh, and in the reduced build every expected count is
    // zero.
    const int red = RED_LIGHT ? 1 : 0;
    // 99 runs the headlight flag (302, 99) and the selectable value (99).
    QTest::newRow("99") << 99u << 3 * red << 0;
    // 302 is read twice in the red build.
    QTest::newRow("302") << 302u << 2 * red << 0;
    QTest::newRow("300") << 300u << red << 0;
    QTest::newRow("84") << 84u << red << 0;
    // 86 is read only by the preselection handler, 84 only by the sunshine handler.
    QTest::newRow("86") << 86u << 0 << red;
    for (uint id : {100u, 88u, 89u, 91u, 92u, 94u, 95u, 97u, 98u})
        QTest::addRow("%u", id) << id << red << 0;
}

// The reduced shape reads none of the red-light statevals.
void UvHandlerTest::redStatevalsOfTheShape()
{
    QFETCH(uint, id);
    QFETCH(int, sunshineReads);
    QFETCH(int, preselectionReads);
    // Clearing the journal first makes each count cover only the following refresh.
    sim_journal_clear(m_standIn.sim());
    SunshineEventHandler::instance().refresh(id);
    QCOMPARE(int(sim_journal(m_standIn.sim()).size()), sunshineReads);
    sim_journal_clear(m_standIn.sim());
    PreselectionEventHandler::instance().refresh(id);
    QCOMPARE(int(sim_journal(m_standIn.sim()).size()), preselectionReads);
}

void UvHandlerTest::audioSource_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<QStringList>("emitted");
    // Signal with its argument, then the four flags off/studio/mp3/bluetooth
    // as every signal finds them.
    QTest::newRow("off") << 0u << QStringList{"off 1 1000", "studio 0 1000", "mp3 0 1000", "bluetooth 0 1000"};
    QTest::newRow("studio") << 1u << QStringList{"off 0 0100", "studio 1 0100", "mp3 0 0100", "bluetooth 0 0100"};
    QTest::newRow("mp3 of the music list") << 18u
                                           << QStringList{"off 0 0010", "studio 0 0010", "mp3 2 0010", "bluetooth 0 0010"};
    QTest::newRow("studio and mp3") << 3u << QStringList{"off 0 0110", "studio 1 0110", "mp3 2 0110", "bluetooth 0 0110"};
    QTest::newRow("bluetooth") << 4u << QStringList{"off 0 0001", "studio 0 0001", "mp3 0 0001", "bluetooth 4 0001"};
    QTest::newRow("music bit alone") << 16u
                                     << QStringList{"off 0 0000", "studio 0 0000", "mp3 0 0000", "bluetooth 0 0000"};
}

void UvHandlerTest::audioSource()
{
    QFETCH(uint, mask);
    QFETCH(QStringList, emitted);
    PreselectionEventHandler handler;
    QStringList seen;
    // Every expected entry in a row shows the same flag string, so all four flags must be updated
    // before the first signal fires. The signals come in the order off, studio, mp3, bluetooth.
    auto flags = [&handler]() {
        return QStringLiteral("%1%2%3%4")
            .arg(int(handler.audioSourceOff()))
            .arg(int(handler.audioSourceStudio()))
            .arg(int(handler.audioSourceMp3()))
            .arg(int(handler.audioSourceBluetooth()));
    };
    auto record = [&](const char *name) {
        return [&seen, &flags, name](uint argument) { seen << QStringLiteral("%1 %2 %3").arg(name).arg(argument).arg(flags()); };
    };
    connect(&handler, &PreselectionEventHandler::audioSourceOffChanged, this, record("off"));
    connect(&handler, &PreselectionEventHandler::audioSourceStudioChanged, this, record("studio"));
    connect(&handler, &PreselectionEventHandler::audioSourceMp3Changed, this, record("mp3"));
    connect(&handler, &PreselectionEventHandler::audioSourceBluetoothChanged, this, record("bluetooth"));
    // The mask is put into the store and then read through a refresh of its own id.
    setInt(SV_AUDIO_SOURCE_PRESELECTION, mask);
    handler.refresh(SV_AUDIO_SOURCE_PRESELECTION);
    QCOMPARE(seen, emitted);
}

void UvHandlerTest::audioSourceFalseSendsNothing_data()
{
    QTest::addColumn<QString>("property");
    for (const char *property : {"audioSourceOff", "audioSourceStudio", "audioSourceMp3", "audioSourceBluetooth"})
        QTest::newRow(property) << QString::fromLatin1(property);
}

void UvHandlerTest::audioSourceFalseSendsNothing()
{
    QFETCH(QString, property);
    sim_journal_clear(m_standIn.sim());
    // setProperty returns true, so the property exists and is writable. Yet the empty journal
    // shows that no command was sent for false.
    QVERIFY(PreselectionEventHandler::instance().setProperty(property.toLatin1().constData(), false));
    QCOMPARE(int(sim_journal(m_standIn.sim()).size()), 0);
}

#ifdef CABIN_RED_LIGHT
void UvHandlerTest::headlightAvailable_data()
{
    QTest::addColumn<uint>("stFlag");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("available");
    // Only flag 2 together with selectable true gives an available headlight; flags 1 and 0 never
    // do.
    QTest::newRow("headlight fitted and selectable") << 2u << true << true;
    QTest::newRow("headlight fitted, not selectable") << 2u << false << false;
    QTest::newRow("no headlight, selectable") << 1u << true << false;
    QTest::newRow("flag 0, selectable") << 0u << true << false;
}

// refresh(99) recomputes the flag from 302 and 99, signalled only on a
// change, and reads 99 again for the selectable value, signalled every time.
void UvHandlerTest::headlightAvailable()
{
    QFETCH(uint, stFlag);
    QFETCH(bool, selectable);
    QFETCH(bool, available);
    // The store starts at 0/false before construction, so the new handler begins with the flag
    // false, and the spies count only changes caused by the refreshes below.
    setInt(SV_PILL_ST_FLAG, 0);
    setBool(SV_RED_HEADLIGHT_SELECTABLE, false);
    SunshineEventHandler handler;
    QSignalSpy availableSpy(&handler, &SunshineEventHandler::redHeadlightAvailableChanged);
    QSignalSpy selectableSpy(&handler, &SunshineEventHandler::redHeadlightSelectableChanged);
    setInt(SV_PILL_ST_FLAG, stFlag);
    setBool(SV_RED_HEADLIGHT_SELECTABLE, selectable);
    handler.refresh(SV_RED_HEADLIGHT_SELECTABLE);
    // The second refresh leaves the flag unchanged, so availableSpy stays at 1 at most, while
    // selectableSpy counts both reads.
    handler.refresh(SV_RED_HEADLIGHT_SELECTABLE);
    QCOMPARE(handler.redHeadlightAvailable(), available);
    QCOMPARE(availableSpy.count(), available ? 1 : 0);
    QCOMPARE(selectableSpy.count(), 2);
    QCOMPARE(handler.redHeadlightSelectable(), selectable);

    // And back when the headlight stops being selectable.
    setBool(SV_RED_HEADLIGHT_SELECTABLE, false);
    // Refreshing 302 also recomputes the flag. An available headlight turns false and adds one
    // signal; an unavailable one stays false and adds none.
    handler.refresh(SV_PILL_ST_FLAG);
    QCOMPARE(handler.redHeadlightAvailable(), false);
    QCOMPARE(availableSpy.count(), available ? 2 : 0);
}

void UvHandlerTest::headlightFailedReads_data()
{
    QTest::addColumn<uint>("command");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("line");
    QTest::newRow("302") << uint(IPC_CMD_GET_INT) << uint(SV_PILL_ST_FLAG) << "Failed to get pill st flag\n";
    QTest::newRow("99") << uint(IPC_CMD_GET_BOOL) << uint(SV_RED_HEADLIGHT_SELECTABLE)
                        << "Failed to get red headlight selectable\n";
}

// A failed read keeps the flag and prints its line; the pass goes on.
void UvHandlerTest::headlightFailedReads()
{
    QFETCH(uint, command);
    QFETCH(uint, id);
    QFETCH(QString, line);
    // Construction reads the store, so the handler starts with the flag true.
    setInt(SV_PILL_ST_FLAG, 2);
    setBool(SV_RED_HEADLIGHT_SELECTABLE, true);
    SunshineEventHandler handler;
    QVERIFY(handler.redHeadlightAvailable());
    setBool(SV_RED_HEADLIGHT_SELECTABLE, false);
    // The changed store values mean a full pass without faults would drop the flag and update red
    // performance. This lets the test see that the failed read kept the flag while later steps
    // still ran.
    setInt(SV_RED_PERFORMANCE, 5);
    QSignalSpy availableSpy(&handler, &SunshineEventHandler::redHeadlightAvailableChanged);
    // The fault matches both the command and the id, so 302 fails on an int read and 99 on a bool
    // read.
    SimFault fault{SIM_FAULT_ERROR};
    fault.command = uint16_t(command);
    fault.id = int(id);
    sim_add_fault(m_standIn.sim(), fault);
    OutputCapture capture(STDERR_FILENO);
    // refresh(0) runs the full pass, the same call failedUvCodeEndsThePass uses.
    handler.refresh(0);
    // Exactly one line is printed for the failed read.
    QCOMPARE(capture.text(), line);
    QVERIFY(handler.redHeadlightAvailable());
    QCOMPARE(availableSpy.count(), 0);
    QCOMPARE(handler.redPerformance(), 5u);
    QCOMPARE(handler.redHeadlightSelectable(), false);
}

void UvHandlerTest::redEUFrontend_data()
{
    QTest::addColumn<QList<uint>>("codes");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("signalCount");
    QTest::newRow("11") << QList<uint>{11} << true << 1;
    QTest::newRow("other code") << QList<uint>{21} << false << 0;
    QTest::newRow("11 twice") << QList<uint>{11, 11} << true << 1;
    // Trace from false: 11 turns it true (1), 31 false (2), 11 true (3). With "11 twice" the
    // second read changes nothing, so the count stays at 1.
    QTest::newRow("11, 31, 11") << QList<uint>{11, 31, 11} << true << 3;
}

// true exactly for UV code 11, signalled only on a change.
void UvHandlerTest::redEUFrontend()
{
    QFETCH(QList<uint>, codes);
    QFETCH(bool, flag);
    QFETCH(int, signalCount);
    // Code 0 before construction makes the handler start with the flag false.
    setInt(SV_PILL_UV_CODE, 0);
    SunshineEventHandler handler;
    QSignalSpy spy(&handler, &SunshineEventHandler::redEUFrontendChanged);
    for (uint code : codes) {
        setInt(SV_PILL_UV_CODE, code);
        handler.refresh(SV_PILL_UV_CODE);
    }
    QCOMPARE(handler.redEUFrontend(), flag);
    QCOMPARE(spy.count(), signalCount);
}

// Steps before the UV code are done, the rest keep their old values.
void UvHandlerTest::failedUvCodeEndsThePass()
{
    setInt(SV_UV_INTENSITY, 1);
    setInt(SV_FACE_LEVEL, 1);
    SunshineEventHandler handler;
    setInt(SV_UV_INTENSITY, 3);
    setInt(SV_FACE_LEVEL, 2);
    // The fault hits the int read of 300. After it, 58 (read before 300) shows its new value 3,
    // and 65 (read after) keeps 1.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_INT, SV_PILL_UV_CODE});
    OutputCapture capture(STDERR_FILENO);
    handler.refresh(0);
    QCOMPARE(capture.text(), QStringLiteral("Failed to get red uvcode\n"));
    QCOMPARE(handler.intensity(), 3u);
    QCOMPARE(handler.faceLevel(), 1u);
}
#endif

int main(int argc, char **argv)
{
    // The configuration is selected before the test object and its StandIn are built, so the
    // handlers' shape matches RED_LIGHT.
    Configuration::select(RED_LIGHT ? APPLICATION_T73REDINNEN : APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    UvHandlerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "uv_handler_test.moc"
