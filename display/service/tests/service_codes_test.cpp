// The service handler's own parts over the stand-in: equipment and variant
// codes per cabin profile and from single values, the ids that compose them,
// the SoC id and build time texts, the install guards, entry-only codes, and
// service codes kept out of every output.
#include <QGuiApplication>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>
#include <clocale>

#include "areatest.h"
#include "coretest.h"
#include "serviceeventhandler.h"

class ServiceCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Faults added in a test, such as the failed SoC id read in socId, would otherwise keep
    // failing reads in every later test.
    void init() { sim_clear_faults(m_standIn.sim()); }
    void metaObjectOrder();
    void codesPerProfile_data();
    void codesPerProfile();
    void variantCode_data();
    void variantCode();
    void displayKindDigitAndT73_data();
    void displayKindDigitAndT73();
    void failedPillReadKeepsCode();
    void composingIds();
    void socId_data();
    void socId();
    void buildTime();
    void installGuards_data();
    void installGuards();
    void entryOnlyCodes();
    void codesNeverPrinted();

private:
    // Every slot except codesNeverPrinted acts on this one process-wide instance, so its
    // properties keep whatever an earlier refresh left in them.
    ServiceEventHandler &h() { return ServiceEventHandler::instance(); }
    // Evaluates the script in m_engine with the handler reachable as `h`. The tests read an empty
    // result as "no error" and compare a refusal text against anything else.
    QString run(const QString &script) { return runScript(m_engine, h(), script); }

    // The simulated centrald. Tests set its values, faults and journal directly, and the handler
    // reads and writes it through IPC.
    StandIn m_standIn;
    // Given to the singleton in initTestCase. It is declared after m_standIn, so it is built after
    // it.
    QQmlEngine m_engine;
};

void ServiceCodesTest::initTestCase()
{
    // Done once before any slot, so every script run through run() reaches the same handler.
    h().setEngine(&m_engine);
}

// Every property with its type, access and notify signal, the signals in
// the order of their properties, then the invokables.
void ServiceCodesTest::metaObjectOrder()
{
    // Each row reads as type, name, R or RW, then the notify signal with its argument name. The
    // list order is checked as well as the content.
    const QMetaObject &meta = ServiceEventHandler::staticMetaObject;
    const QStringList properties = {
        "QString currentSoftwareVersion R currentSoftwareVersionChanged(currentVersion)",
        "QString currentSoftwareBuildTs R currentSoftwareBuildTsChanged(currentBuildTs)",
        "QString usbSoftwareVersion R usbSoftwareVersionChanged(usbVersion)",
        "QString otaSoftwareVersion R otaSoftwareVersionChanged(otaVersion)",
        "bool serviceMode RW serviceModeChanged(serviceMode)",
        "bool serviceModeWithoutTanning RW serviceModeWithoutTanningChanged(serviceModeWithoutTanning)",
        "bool displayTestIn RW displayTestInChanged(displayTestIn)",
        "bool touchTestIn RW touchTestInChanged(touchTestIn)",
        "bool displayTestOut RW displayTestOutChanged(displayTestOut)",
        "bool touchTestOut RW touchTestOutChanged(touchTestOut)",
        "QString aCode R aCodeChanged(aCode)",
        "QString vCode R vCodeChanged(vCode)",
        "uint serial R serialChanged(serial)",
        "uint controlBoardHardwareVersion R controlBoardHardwareVersionChanged(controlBoardHardwareVersion)",
        "uint controlBoardSoftwareVersion R controlBoardSoftwareVersionChanged(controlBoardSoftwareVersion)",
        "uint controlBoardBootloaderVersion R controlBoardBootloaderVersionChanged(controlBoardBootloaderVersion)",
        "float controlBoardTemperature R controlBoardTemperatureChanged(controlBoardTemperature)",
        "float controlBoardVoltage R controlBoardVoltageChanged(controlBoardVoltage)",
        "float controlBoardACFrequency R controlBoardACFrequencyChanged(controlBoardVoltage)",
        "uint fanBoardHardwareVersion R fanBoardHardwareVersionChanged(fanBoardHardwareVersion)",
        "uint fanBoardSoftwareVersion R fanBoardSoftwareVersionChanged(fanBoardSoftwareVersion)",
        "uint fanBoardBootloaderVersion R fanBoardBootloaderVersionChanged(fanBoardBootloaderVersion)",
        "float fanBoardTemperature R fanBoardTemperatureChanged(fanBoardTemperature)",
        "float fanBoardVoltage R fanBoardVoltageChanged(fanBoardVoltage)",
        "uint daliBoardHardwareVersion R daliBoardHardwareVersionChanged(daliBoardHardwareVersion)",
        "uint daliBoardSoftwareVersion R daliBoardSoftwareVersionChanged(daliBoardSoftwareVersion)",
        "uint daliBoardBootloaderVersion R daliBoardBootloaderVersionChanged(daliBoardBootloaderVersion)",
        "float daliBoardTemperature R daliBoardTemperatureChanged(daliBoardTemperature)",
        "float daliBoardVoltage R daliBoardVoltageChanged(daliBoardVoltage)",
        "uint ecBoardHardwareVersion R ecBoardHardwareVersionChanged(ecBoardHardwareVersion)",
        "uint ecBoardSoftwareVersion R ecBoardSoftwareVersionChanged(ecBoardSoftwareVersion)",
        "uint ecBoardBootloaderVersion R ecBoardBootloaderVersionChanged(ecBoardBootloaderVersion)",
        "float ecBoardTemperature R ecBoardTemperatureChanged(ecBoardTemperature)",
        "float ecBoardVoltage R ecBoardVoltageChanged(ecBoardVoltage)",
        "QString computerBoardHwVersion R computerBoardHwVersionChanged(computerBoardHwVersion)",
        "QString socId R socIdChanged(socId)",
        "uint bootMode R bootModeChanged(bootMode)",
        "bool inactiveSm R inactiveSmChanged(inactveSm)",
        "QString serviceCodeValidation RW serviceCodeValidationChanged(serviceCode)",
        "QString xcode RW xcodeChanged(xcode)",
        "QString hwChangeCode RW hwChangeCodeChanged(code)",
        "bool t73 R t73Changed(t73)",
    };
    // The invokable methods, also checked in this order, after the properties and their signals.
    compareMetaObjectRows(meta, properties,
                          {"refresh", "installUsbUpdate", "installOtaUpdate", "checkOtaUpdate", "systemRestart",
                           "systemResetFactoryDefaults", "changeServiceCodeLevel1", "changeServiceCodeLevel2",
                           "writeLogToUsb"});
}

void ServiceCodesTest::codesPerProfile_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("aCode");
    QTest::addColumn<QString>("vCode");
    QTest::addColumn<bool>("t73");
    // Each row loads one cabin profile and expects the 12-character equipment code, the
    // 14-character variant code and the t73 flag from one full pass. Only the t73 profile sets the
    // flag.
    QTest::newRow("novideo") << "novideo" << "011000014000" << "210 04 1000000" << false;
    QTest::newRow("video") << "video" << "123411117010" << "412 21 1100000" << false;
    QTest::newRow("stelo") << "stelo" << "133012117010" << "530 12 2100000" << false;
    QTest::newRow("t73") << "t73" << "143411117020" << "730 31 3100000" << true;
    QTest::newRow("p58") << "p58" << "153411117010" << "758 11 3200000" << false;
}

void ServiceCodesTest::codesPerProfile()
{
    QFETCH(QString, profile);
    QFETCH(QString, aCode);
    QFETCH(QString, vCode);
    QFETCH(bool, t73);
    applyProfile(m_standIn.sim(), CABINS_DIR, profile);
    // Id 0 asks for a full pass, which recomposes both codes and t73 from whatever the profile
    // wrote.
    h().refresh(0);
    QCOMPARE(h().aCode(), aCode);
    QCOMPARE(h().vCode(), vCode);
    QCOMPARE(h().t73(), t73);
}

void ServiceCodesTest::variantCode_data()
{
    QTest::addColumn<QList<uint>>("values");
    QTest::addColumn<QString>("code");
    // The first value is taken modulo 1000 in three digits, the second modulo 100 in two, and each
    // of the other seven modulo 10. For example, 1234 gives "234", 7 gives "07", and
    // 1,12,0,9,10,5,3 give "1209053".
    QTest::newRow("moduli and leading zeros") << QList<uint>({1234, 7, 1, 12, 0, 9, 10, 5, 3}) << "234 07 1209053";
    QTest::newRow("zeros") << QList<uint>({0, 0, 0, 0, 0, 0, 0, 0, 0}) << "000 00 0000000";
    // The maximum uint shows the modulo is taken before padding: 4294967295 gives "295", then
    // "95", then "5" as the first of the seven single digits.
    QTest::newRow("largest") << QList<uint>({4294967295u, 4294967295u, 4294967295u, 1, 2, 3, 4, 5, 6})
                             << "295 95 5123456";
}

void ServiceCodesTest::variantCode()
{
    QFETCH(QList<uint>, values);
    QFETCH(QString, code);
    // Writes nine consecutive ids starting at SV_PILL_VARIANT, one per value in the row.
    for (int i = 0; i < values.size(); i++)
        sim_set_int(m_standIn.sim(), uint16_t(SV_PILL_VARIANT + i), values[i], 0);
    // Refreshing this one part is enough for the whole code to be recomposed from all nine stored
    // values.
    h().refresh(SV_PILL_VARIANT_DIGIT_7);
    QCOMPARE(h().vCode(), code);
    // Length 14: three digits, a blank, two digits, a blank, seven digits.
    QCOMPARE(h().vCode().size(), 14);
}

void ServiceCodesTest::displayKindDigitAndT73_data()
{
    QTest::addColumn<uint>("kind");
    QTest::addColumn<QChar>("digit");
    QTest::addColumn<bool>("t73");
    QTest::newRow("4") << 4u << QChar('4') << true;
    // Kind 14 gives the same digit as kind 4 but clears t73, so the flag depends on the whole
    // value and not on the digit shown.
    QTest::newRow("14") << 14u << QChar('4') << false;
    QTest::newRow("5") << 5u << QChar('5') << false;
}

void ServiceCodesTest::displayKindDigitAndT73()
{
    QFETCH(uint, kind);
    QFETCH(QChar, digit);
    QFETCH(bool, t73);
    sim_set_int(m_standIn.sim(), SV_PILL_OUTDISPLAY_TYPE, kind, 0);
    h().refresh(SV_PILL_OUTDISPLAY_TYPE);
    QCOMPARE(h().aCode().size(), 12);
    // The display kind's digit sits at index 1 of the equipment code.
    QCOMPARE(h().aCode().at(1), digit);
    QCOMPARE(h().t73(), t73);
}

// A failed read of 315 leaves the equipment code and t73 alone, says so
// once, and the rest of the pass is still read.
void ServiceCodesTest::failedPillReadKeepsCode()
{
    applyProfile(m_standIn.sim(), CABINS_DIR, "t73");
    h().refresh(0);
    // A full pass on the t73 profile gives the baseline that the failed pass must leave untouched.
    const QString before = h().aCode();
    // If the failing pass still rebuilt the equipment code, the changed aircon flag would show up
    // in it.
    sim_set_int(m_standIn.sim(), SV_PILL_AIRCON_AVAILABLE, 0, 0);
    // A serial read back as 99 afterwards proves that the rest of the pass still ran after the
    // failed read.
    sim_set_int(m_standIn.sim(), SV_SERIAL, 99, 0);
    // Every GET_INT of SV_PILL_SENSOR fails from here until init clears the faults.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_INT, SV_PILL_SENSOR});
    QSignalSpy aCode(&h(), &ServiceEventHandler::aCodeChanged);
    QSignalSpy t73(&h(), &ServiceEventHandler::t73Changed);
    QSignalSpy vCode(&h(), &ServiceEventHandler::vCodeChanged);
    OutputCapture capture(STDERR_FILENO);
    h().refresh(0);
    // The message is printed exactly once per pass, not once per flag that depends on the read.
    QCOMPARE(capture.text().count(QStringLiteral("Failed to read pill flags\n")), 1);
    QCOMPARE(aCode.count() + t73.count(), 0);
    QCOMPARE(h().aCode(), before);
    // The variant code is still recomposed and signalled once, because its parts do not depend on
    // the failed read.
    QCOMPARE(vCode.count(), 1);
    QCOMPARE(h().serial(), 99u);
}

void ServiceCodesTest::composingIds()
{
    // 315, 318 and 319 alone leave the equipment code as it is.
    sim_journal_clear(m_standIn.sim());
    QSignalSpy aCode(&h(), &ServiceEventHandler::aCodeChanged);
    for (uint id : {315u, 318u, 319u})
        h().refresh(id);
    QCOMPARE(sim_journal(m_standIn.sim()).size(), size_t(0));
    QCOMPARE(aCode.count(), 0);
    // Any variant part recomposes the whole code and signals it, changed or not.
    QSignalSpy vCode(&h(), &ServiceEventHandler::vCodeChanged);
    h().refresh(SV_PILL_VARIANT_DIGIT_7);
    // The same value twice still gives two signals, so listeners are told on every variant
    // refresh, not only on changes.
    h().refresh(SV_PILL_VARIANT_DIGIT_7);
    QCOMPARE(vCode.count(), 2);
    // The second emission carries the code as the property now reports it.
    QCOMPARE(vCode.at(1).at(0).toString(), h().vCode());
}

void ServiceCodesTest::socId_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<QString>("text");
    // 4779 is 0x12ab, printed in lowercase and zero-padded to sixteen hex digits.
    QTest::newRow("4779") << 4779ll << "0x00000000000012ab";
    QTest::newRow("0") << 0ll << "0x0000000000000000";
    // -1 cast to uint64_t sets all 64 bits, which gives sixteen f's.
    QTest::newRow("all bits") << -1ll << "0xffffffffffffffff";
    QTest::newRow("profile") << 0x0000a1b2c3d4e5f6ll << "0x0000a1b2c3d4e5f6";
}

void ServiceCodesTest::socId()
{
    QFETCH(qlonglong, id);
    QFETCH(QString, text);
    sim_set_long(m_standIn.sim(), SV_SOC_ID, uint64_t(id), 0);
    h().refresh(SV_SOC_ID);
    QCOMPARE(h().socId(), text);
    // A failed read is silent and keeps the text.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_LONG, SV_SOC_ID});
    OutputCapture capture(STDERR_FILENO);
    h().refresh(SV_SOC_ID);
    // Unlike the pill flags, a failed SoC id read leaves the old text and prints nothing.
    QCOMPARE(h().socId(), text);
    QVERIFY2(!capture.text().contains(QStringLiteral("Failed to get")), qPrintable(capture.text()));
}

void ServiceCodesTest::buildTime()
{
    // In the C locale: the date as mm/dd/yy, a blank, the time.
    const qint64 seconds = 1765800000;
    sim_set_long(m_standIn.sim(), SV_SOFTWARE_BUILD_TS, uint64_t(seconds), 0);
    h().refresh(SV_SOFTWARE_BUILD_TS);
    // QDateTime uses local time here, as the handler's text does, so the check holds in any time
    // zone. The format matches the C locale's mm/dd/yy date and 24-hour time.
    QCOMPARE(h().currentSoftwareBuildTs(),
             QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("MM/dd/yy HH:mm:ss")));
}

void ServiceCodesTest::installGuards_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<uint>("versionId");
    QTest::addColumn<uint>("action");
    QTest::addColumn<QString>("refusal");
    // Each row names the invokable, the id of the version it needs and the action it triggers.
    QTest::newRow("usb") << "installUsbUpdate" << uint(SV_USB_SOFTWARE_VERSION) << uint(SV_USB_UPDATE_INSTALL)
                         << "No usb software version available";
    QTest::newRow("ota") << "installOtaUpdate" << uint(SV_OTA_SOFTWARE_VERSION) << uint(SV_OTA_UPDATE_INSTALL)
                         << "No ota software version available";
}

// Refused without a version; with one the action goes out and its failure
// raises nothing.
void ServiceCodesTest::installGuards()
{
    QFETCH(QString, method);
    QFETCH(uint, versionId);
    QFETCH(uint, action);
    QFETCH(QString, refusal);
    Sim *sim = m_standIn.sim();
    const QString script = QStringLiteral("h.%1()").arg(method);
    // An empty version string counts as no version available.
    sim_set_string(sim, uint16_t(versionId), "", 0);
    h().refresh(versionId);
    // Cleared so that the count below sees only requests sent by the refused call.
    sim_journal_clear(sim);
    QCOMPARE(run(script), refusal);
    QCOMPARE(m_standIn.requests(IPC_CMD_TRIGGER_ACTION).size(), size_t(0));

    // Any non-empty version lets the install go out.
    sim_set_string(sim, uint16_t(versionId), "3.4.0", 0);
    h().refresh(versionId);
    QCOMPARE(run(script), QString());
    QCOMPARE(m_standIn.requests(IPC_CMD_TRIGGER_ACTION, int(action)).size(), size_t(1));
    sim_add_fault(sim, SimFault{SIM_FAULT_ERROR, IPC_CMD_TRIGGER_ACTION, int(action)});
    // The failed action still returns no error to the script.
    QCOMPARE(run(script), QString());
    // The action is journaled even though it fails, so the count rises to two.
    QCOMPARE(m_standIn.requests(IPC_CMD_TRIGGER_ACTION, int(action)).size(), size_t(2));
}

void ServiceCodesTest::entryOnlyCodes()
{
    QSignalSpy xcode(&h(), &ServiceEventHandler::xcodeChanged);
    QSignalSpy hwChangeCode(&h(), &ServiceEventHandler::hwChangeCodeChanged);
    // Both codes are set from script as QML would set them.
    QCOMPARE(run("h.xcode = 'X42'; h.hwChangeCode = 'H17'"), QString());
    h().refresh(0);
    // After a full pass both properties read back empty and no change signal fires. The value only
    // goes out to centrald, as SV_XCODE shows below.
    QCOMPARE(run("if (h.xcode !== '' || h.hwChangeCode !== '') throw new Error('read back')"), QString());
    QCOMPARE(xcode.count() + hwChangeCode.count(), 0);
    std::string stored;
    sim_get_string(m_standIn.sim(), SV_XCODE, &stored);
    QCOMPARE(QString::fromStdString(stored), QStringLiteral("X42"));
}

// Failed code writes print their text, never the code.
void ServiceCodesTest::codesNeverPrinted()
{
    // Built apart from the singleton, so its failures go to stderr, where the captures can see
    // them.
    ServiceEventHandler detached;  // no engine: failures go to stderr
    const QString code = QStringLiteral("Geheim4711");
    // Every SET_STRING of the five code ids fails, so each call below reaches its failure path.
    for (uint16_t id : {SV_SERVICE_CODE_LEVEL1, SV_SERVICE_CODE_LEVEL2, SV_SERVICE_CODE_VALIDATION, SV_XCODE,
                        SV_HW_CHANGE_CODE})
        sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_SET_STRING, id});
    OutputCapture err(STDERR_FILENO);
    OutputCapture out(STDOUT_FILENO);
    detached.changeServiceCodeLevel1(code);
    detached.changeServiceCodeLevel2(code);
    detached.setServiceCodeValidation(code);
    detached.setXcode(code);
    detached.setHwChangeCode(code);
    QVERIFY(err.text().contains(QStringLiteral("Failed to chage service code")));
    // Both streams are searched, so the code must not appear anywhere in what the failures print.
    QVERIFY(!err.text().contains(code));
    QVERIFY(!out.text().contains(code));
}

int main(int argc, char **argv)
{
    // The application configuration is chosen before anything else is built.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    // Set after the application is constructed, because on Unix that construction sets the locale
    // from the environment. buildTime relies on the C format.
    setlocale(LC_TIME, "C");
    // The test object owns a QQmlEngine, so it is created only once the application exists.
    ServiceCodesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "service_codes_test.moc"
