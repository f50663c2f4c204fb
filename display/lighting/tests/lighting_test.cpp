// What the lighting handlers compute: the decorative light's colour, the
// DALI buffers and firmware list as the handler stores and signals them,
// the pair writer; and a tube initialisation and a firmware check against
// the stand-in's DALI bus, seen through the handler's members.
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include "areatest.h"
#include "coretest.h"
#include "dalieventhandler.h"
#include "dekolighteventhandler.h"

// Lets QTest data columns hold a pointer to a class's meta-object.
Q_DECLARE_METATYPE(const QMetaObject *)

namespace {

constexpr uint32_t FEEDBACK_YES = 2;  // the error protocol's answer "yes"

}  // namespace

// Every test builds its own handler on the stack against the one sim shared by the whole class,
// and that handler's constructor reads from the sim immediately.
class LightingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Faults are cleared before each test, so the colour fault added in colorInvalidUntilRead
    // cannot reach later tests.
    void init() { sim_clear_faults(m_standIn.sim()); }
    void metaObjectOrder_data();
    void metaObjectOrder();
    void colorRead_data();
    void colorRead();
    void colorInvalidUntilRead();
    void foundDevices_data();
    void foundDevices();
    void foundDevicesStoredBeforeSignals();
    void matchAddress_data();
    void matchAddress();
    void pairOfWrongLengthSendsNothing();
    void firmwareList_data();
    void firmwareList();
    void tubeInitialisation();
    void firmwareCheck();

private:
    StandIn m_standIn;
    QQmlEngine m_engine;
};

// Sets up the sim's bus once for the whole class: tube 3 holds ballasts 5, 9 and 7, with versions
// 1.2, 0.9 (old) and 0.0. A refused line fails the test with the sim's answer as the message.
void LightingTest::initTestCase()
{
    std::string answer;
    for (const char *line : {"timing dali=10", "ballast 3 5 1.2", "ballast 3 9 0.9 old", "ballast 3 7 0.0"})
        QVERIFY2(sim_control(m_standIn.sim(), line, &answer), answer.c_str());
}

void LightingTest::metaObjectOrder_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QStringList>("signalOrder");
    QTest::addColumn<QStringList>("invokables");
    // DekoLight's signal order follows its CABIN_NOTIFY lines, not its properties, so
    // dynlightChanged comes fourth, ahead of scheduleChanged. No invokables are expected, because
    // its refresh is not Q_INVOKABLE.
    QTest::newRow("DekoLightEventHandler")
        << &DekoLightEventHandler::staticMetaObject
        << QStringList{"color",         "random",          "glimora",  "schedule",       "dekoAvailable",
                       "decolightStatus", "dynlight",      "dynShow",  "whiteBrightness"}
        << QStringList{"colorChanged(color)",
                       "randomChanged(random)",
                       "glimoraChanged(glimora)",
                       "dynlightChanged(dynlight)",
                       "scheduleChanged(schedule)",
                       "dekoAvailableChanged(dekoAvailable)",
                       "decolightStatusChanged(decolightStatus)",
                       "dynShowChanged(dynShow)",
                       "whiteBrightnessChanged(whiteBrightness)"}
        << QStringList{};
    const QStringList daliValues = {"daliManualAddress",
                                    "daliManualData",
                                    "daliManualChannel",
                                    "daliManualShowChannel",
                                    "daliFoundDevicesNum",
                                    "daliFoundDevicesOldFw",
                                    "daliFoundDevicesCount",
                                    "daliInitMatchAddress",
                                    "daliInitPhysicalAddresses",
                                    "daliInitPhysicalAddressIndex",
                                    "daliInitTestAddress",
                                    "daliFwAddresses",
                                    "daliFwVersions",
                                    "daliFwChannel",
                                    "daliTestUv"};
    QStringList daliSignals;
    for (const QString &value : daliValues)
        daliSignals << value + "Changed(" + value + ")";
    // The DALI properties are its fifteen values followed by the two tube constants. Each signal
    // is named after its value and carries it as its parameter, and refresh leads the invokables.
    QTest::newRow("DaliEventHandler")
        << &DaliEventHandler::staticMetaObject
        << daliValues + QStringList{"DALI_TUBE_COUNT", "DALI_TUBE_SIZE"} << daliSignals
        << QStringList{"refresh", "sendToDali", "initDaliTube", "setLogarithmic", "cancelInitDaliTube"};
}

void LightingTest::metaObjectOrder()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, properties);
    QFETCH(QStringList, signalOrder);
    QFETCH(QStringList, invokables);
    compareMetaObjectOrder(*meta, properties, signalOrder, invokables);
}

void LightingTest::colorRead_data()
{
    QTest::addColumn<uint>("stored");
    QTest::addColumn<QString>("color");
    // The stored integer is 0xRRGGBB and the colour is compared in #AARRGGBB form; in every row
    // alpha reads as ff, even where the top byte is 0x7f.
    QTest::newRow("orange") << 0x00ff8000u << "#ffff8000";
    QTest::newRow("top byte ignored") << 0x7fff8000u << "#ffff8000";
    QTest::newRow("black") << 0u << "#ff000000";
    QTest::newRow("white") << 0x00ffffffu << "#ffffffff";
}

void LightingTest::colorRead()
{
    QFETCH(uint, stored);
    QFETCH(QString, color);
    DekoLightEventHandler handler;
    QSignalSpy spy(&handler, &DekoLightEventHandler::colorChanged);
    sim_set_int(m_standIn.sim(), SV_DEKO_COLOR, stored, 0);
    // One refresh for one id must emit colorChanged exactly once, carrying the same colour that
    // the getter returns.
    handler.refresh(SV_DEKO_COLOR);
    QCOMPARE(handler.color().name(QColor::HexArgb), color);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), handler.color());
}

void LightingTest::colorInvalidUntilRead()
{
    // The fault is added before the handler exists, so the constructor's own refresh(0) is the
    // read that fails; with no successful read, color() is the default invalid QColor.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_INT, SV_DEKO_COLOR});
    // The failure text is expected on stderr, followed by a newline.
    OutputCapture capture(STDERR_FILENO);
    DekoLightEventHandler handler;
    QVERIFY(!handler.color().isValid());
    QVERIFY(capture.text().contains(QStringLiteral("Failed to get decolight color\n")));
}

void LightingTest::foundDevices_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariantList>("addresses");
    QTest::addColumn<QVariantList>("oldFirmware");
    QTest::newRow("64 zero bytes") << QByteArray(64, '\0') << QVariantList{} << QVariantList{};
    QTest::newRow("empty slot between") << QByteArray("\x05\x00\x00\x01\x09\x02", 6) << QVariantList{5, 9}
                                        << QVariantList{false, true};
    QTest::newRow("odd last byte ignored") << QByteArray("\x05\x00\x07", 3) << QVariantList{5}
                                           << QVariantList{false};
    // Bytes 65 and 66 form a slot {8, 1} beyond the 64-byte capacity, so nothing is found.
    QTest::newRow("past 64 bytes dropped") << QByteArray(64, '\0') + QByteArray("\x08\x01", 2) << QVariantList{}
                                           << QVariantList{};
}

// Both lists come from one read and are signalled on every read.
void LightingTest::foundDevices()
{
    QFETCH(QByteArray, stored);
    QFETCH(QVariantList, addresses);
    QFETCH(QVariantList, oldFirmware);
    DaliEventHandler handler;
    QSignalSpy numSpy(&handler, &DaliEventHandler::daliFoundDevicesNumChanged);
    QSignalSpy flagSpy(&handler, &DaliEventHandler::daliFoundDevicesOldFwChanged);
    sim_set_buffer(m_standIn.sim(), SV_DALI_FOUND_DEVICES, bytesOf(stored), 0);
    // The journal is cleared after the buffer is stored, so the count below covers only the two
    // refreshes.
    sim_journal_clear(m_standIn.sim());
    handler.refresh(SV_DALI_FOUND_DEVICES);
    // The second refresh reads the same bytes, yet both spies count two: signals are not
    // suppressed for an unchanged value.
    handler.refresh(SV_DALI_FOUND_DEVICES);
    QCOMPARE(handler.daliFoundDevicesNum(), addresses);
    QCOMPARE(handler.daliFoundDevicesOldFw(), oldFirmware);
    QCOMPARE(numSpy.count(), 2);
    QCOMPARE(flagSpy.count(), 2);
    // One read each, with room for 64 bytes.
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_GET_BUFFER, SV_DALI_FOUND_DEVICES), 2);
}

// The flags are signalled first, and each signal finds both lists new.
void LightingTest::foundDevicesStoredBeforeSignals()
{
    DaliEventHandler handler;
    QStringList seen;
    auto look = [&](const char *signal) {
        seen << QStringLiteral("%1 %2 %3")
                    .arg(signal)
                    .arg(handler.daliFoundDevicesNum().size())
                    .arg(handler.daliFoundDevicesOldFw().size());
    };
    connect(&handler, &DaliEventHandler::daliFoundDevicesOldFwChanged, this, [&]() { look("flags"); });
    connect(&handler, &DaliEventHandler::daliFoundDevicesNumChanged, this, [&]() { look("addresses"); });
    // Three non-zero addresses. At each signal both lists already hold 3 entries, so a page
    // reading the flags from the flags' signal never sees the old address list.
    sim_set_buffer(m_standIn.sim(), SV_DALI_FOUND_DEVICES, {4, 0, 6, 1, 8, 0}, 0);
    handler.refresh(SV_DALI_FOUND_DEVICES);
    QCOMPARE(seen, (QStringList{"flags 3 3", "addresses 3 3"}));
}

void LightingTest::matchAddress_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariantList>("pair");
    // A zero found address is dropped, so 17 lands at index 0, and the list alone cannot tell
    // which of the two bytes was missing.
    QTest::newRow("found address missing") << QByteArray("\x00\x11", 2) << QVariantList{17u};
    QTest::newRow("none") << QByteArray(2, '\0') << QVariantList{};
    QTest::newRow("pair") << QByteArray("\x09\x11", 2) << QVariantList{9u, 17u};
    // The third byte lies past the two-byte size and is never looked at.
    QTest::newRow("third byte dropped") << QByteArray("\x09\x11\x05", 3) << QVariantList{9u, 17u};
}

void LightingTest::matchAddress()
{
    QFETCH(QByteArray, stored);
    QFETCH(QVariantList, pair);
    DaliEventHandler handler;
    sim_set_buffer(m_standIn.sim(), SV_DALI_INIT_MATCH_ADDRESS, bytesOf(stored), 0);
    handler.refresh(SV_DALI_INIT_MATCH_ADDRESS);
    QCOMPARE(handler.daliInitMatchAddress(), pair);
}

void LightingTest::pairOfWrongLengthSendsNothing()
{
    DaliEventHandler handler;
    handler.setEngine(&m_engine);
    // CppOwnership keeps the JS engine from deleting the stack-allocated handler when its wrapper
    // is collected.
    QQmlEngine::setObjectOwnership(&handler, QQmlEngine::CppOwnership);
    m_engine.globalObject().setProperty(QStringLiteral("h"), m_engine.newQObject(&handler));
    for (const char *pair : {"[5]", "[]", "[1, 2, 3]"}) {
        sim_journal_clear(m_standIn.sim());
        // The try/catch returns the thrown error's message, so the raise in
        // setDaliInitMatchAddress must reach JavaScript as an exception; the journal check shows
        // that no command went out for any of the three lists.
        const QJSValue result = m_engine.evaluate(
            QStringLiteral("(function() { try { h.daliInitMatchAddress = %1; return '' } catch (e) { return e.message } })()")
                .arg(pair));
        QCOMPARE(result.toString(), QStringLiteral("invalid dali init match address list length"));
        QVERIFY(sim_journal(m_standIn.sim()).empty());
    }
}

void LightingTest::firmwareList_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("versions");
    QTest::newRow("unknown version and piece without colon skipped")
        << "3:1.2,4:0.0,7,9:2.0" << QStringList{"3", "9"} << QStringList{"1.2", "2.0"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
    QTest::newRow("empty parts kept") << ":,5:" << QStringList{"", "5"} << QStringList{"", ""};
    // 2 + 197 = 199 characters, the most the parser keeps, so the whole version comes back.
    QTest::newRow("199 characters whole") << "1:" + QString(197, 'v') << QStringList{"1"}
                                          << QStringList{QString(197, 'v')};
}

void LightingTest::firmwareList()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, versions);
    DaliEventHandler handler;
    QStringList order;
    connect(&handler, &DaliEventHandler::daliFwAddressesChanged, this, [&]() { order << "addresses"; });
    connect(&handler, &DaliEventHandler::daliFwVersionsChanged, this, [&]() { order << "versions"; });
    sim_set_string(m_standIn.sim(), SV_DALI_FW_VERSIONS, stored.toStdString(), 0);
    handler.refresh(SV_DALI_FW_VERSIONS);
    QCOMPARE(handler.daliFwAddresses(), addresses);
    QCOMPARE(handler.daliFwVersions(), versions);
    // Addresses signal before versions, the order in which readFirmwareVersions stages them.
    QCOMPARE(order, (QStringList{"addresses", "versions"}));
}

// Tube 3 of the stand-in holds ballasts 5, 9 (old firmware) and 7: the
// service pages' steps, with the lists and numbers they show.
void LightingTest::tubeInitialisation()
{
    DaliEventHandler h;
    h.setDaliManualShowChannel(3);
    // The show channel is set to tube 3 and confirmed through h before the tube is initialised.
    QVERIFY(follow(h, [&]() { return h.daliManualShowChannel() == 3; }));
    h.initDaliTube();
    // After initDaliTube the sim reports three found ballasts in bus order 5, 9, 7, with only 9
    // flagged as old, and no physical address assigned yet.
    QVERIFY(follow(h, [&]() {
        return h.daliFoundDevicesCount() == 3 && h.daliFoundDevicesNum() == QVariantList{5, 9, 7} &&
               h.daliInitMatchAddress().isEmpty();
    }));
    QCOMPARE(h.daliFoundDevicesOldFw(), (QVariantList{false, true, false}));
    QCOMPARE(h.daliInitPhysicalAddresses(), QVariantList{});
    QCOMPARE(h.daliInitPhysicalAddressIndex(), 0u);

    // "Next address": the ballast lights so the technician sees its lamp.
    h.setDaliManualChannel(3);
    h.setDaliManualData(200);
    h.setDaliManualAddress(9);
    // The sim's level for tube 3, ballast 9 reaches 200 only because channel, data and address are
    // all set before the send.
    QVERIFY(follow(h, [&]() { return h.daliManualAddress() == 9 && h.daliManualData() == 200; }));
    h.sendToDali();
    // The bus sets the level a moment after it took the send.
    const auto level = [this]() {
        std::string answer;
        return sim_control(m_standIn.sim(), "dali-level 3 9", &answer) ? answer : std::string("refused");
    };
    // QTRY_COMPARE polls until the level matches or times out; a refused query reads as "refused"
    // and never matches.
    QTRY_COMPARE(level(), std::string("200"));
    // Exactly one send trigger went out.
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_TRIGGER_ACTION, SV_DALI_SEND), 1);

    // The lamp at position 17 lit: the pair goes out, the lamp is tested.
    h.setDaliInitMatchAddress({9, 17});
    // The pair is read back with uint entries, hence 9u and 17u; the test address is the physical
    // half of the pair, 17.
    QVERIFY(follow(h, [&]() {
        return h.daliInitTestAddress() == 17 && h.daliInitMatchAddress() == QVariantList{9u, 17u};
    }));

    // The check question answered yes: the ballast takes its position.
    QCOMPARE(client_set_int(SV_ERROR_FEEDBACK, FEEDBACK_YES, ORIGIN_USER), 1);
    // The answer is set directly, not through h. Ballast 9 leaves the found list together with its
    // old-firmware flag, leaving {5, 7} and {false, false}, and position 17 joins the physical
    // list. The index moves to 1, and both the test address and the pair are cleared.
    QVERIFY(follow(h, [&]() {
        return h.daliInitPhysicalAddresses() == QVariantList{17} && h.daliFoundDevicesNum() == QVariantList{5, 7} &&
               h.daliInitPhysicalAddressIndex() == 1 && h.daliInitTestAddress() == 0 &&
               h.daliInitMatchAddress().isEmpty();
    }));
    QCOMPARE(h.daliFoundDevicesOldFw(), (QVariantList{false, false}));
    // The found count stays 3: it does not drop as ballasts are assigned.
    QCOMPARE(h.daliFoundDevicesCount(), 3u);

    h.cancelInitDaliTube();
    // Waits for one cancel trigger in the journal, with 1000 as the limit passed to
    // sim_journal_wait.
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_CANCEL, 1, 1000));
}

// Choosing a tube on the firmware page: its list arrives, the ballast
// without a known version left out.
void LightingTest::firmwareCheck()
{
    DaliEventHandler h;
    h.setDaliFwChannel(3);
    // Choosing tube 3 brings its list. Ballast 7, version 0.0, is left out, so 5 and 9 remain with
    // versions 1.2 and 0.9.
    QVERIFY(follow(h, [&]() {
        return h.daliFwChannel() == 3 && h.daliFwAddresses() == QStringList{"5", "9"} &&
               h.daliFwVersions() == QStringList{"1.2", "0.9"};
    }));
}

int main(int argc, char **argv)
{
    // The configuration is chosen before the application object exists and before any handler is
    // built.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    LightingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "lighting_test.moc"
