// The network handler against the stand-in's cabin: a Wi-Fi scan and joins
// with the right and a wrong pass phrase seen through the handler's members,
// the network list format through a read, and no pass phrase in the output.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include "areatest.h"
#include "coretest.h"
#include "mqtteventhandler.h"
#include "wlanmenueventhandler.h"

namespace {

// These phrases are searched for in printed output and journal values. The wrong one must never
// join.
const char *const PASS_PHRASE = "sonnenschein";
const char *const WRONG_PASS_PHRASE = "mondschein";
const char *const MQTT_PASSWORD = "brokergeheim";

// An 88-byte record: name, signal byte, three padding bytes, security.
std::vector<uint8_t> record(const std::string &name, uint8_t signal, int32_t security, uint8_t padding = 0)
{
    // Zero-filled, so a name shorter than 80 bytes is followed by NUL.
    std::vector<uint8_t> bytes(88, 0);
    // Only the first 80 bytes of a name fit, so an 80-byte name has no NUL after it.
    std::copy(name.begin(), name.begin() + std::min<size_t>(name.size(), 80), bytes.begin());
    bytes[80] = signal;
    bytes[81] = bytes[82] = bytes[83] = padding;
    // Security is stored little-endian from byte 84. For example, 2 becomes 02 00 00 00 and -1
    // becomes ff ff ff ff.
    for (int b = 0; b < 4; b++)
        bytes[84 + b] = uint8_t(uint32_t(security) >> (8 * b));
    return bytes;
}

// Concatenates records and keeps at most cut bytes. For example, three 88-byte records cut at 200
// leave two whole records and 24 bytes of a third. The default keeps everything.
std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> parts, size_t cut = SIZE_MAX)
{
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t> &part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    bytes.resize(std::min(cut, bytes.size()));
    return bytes;
}

}  // namespace

class SettingsNetworkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void networkList_data();
    void networkList();
    void failedListReadKeepsTheLists();
    void scanAndJoin();
    void mqttPasswordGoesOnlyToCentrald();
    void metaObjectOrder();

private:
    // Waits for centrald's notification of id, refreshing every handler
    // by each change on the way as the refresh thread does.
    bool refreshUntil(uint16_t id, int timeoutMs = 3000);
    std::string control(const std::string &line);

    StandIn m_standIn;
    QQmlEngine m_engine;
};

std::string SettingsNetworkTest::control(const std::string &line)
{
    std::string answer;
    if (sim_control(m_standIn.sim(), line, &answer) != 1)
        qWarning("control line %s: %s", line.c_str(), answer.c_str());
    return answer;
}

void SettingsNetworkTest::initTestCase()
{
    // The shared handler is first fetched after this line and must already report 7, which is all
    // three flags 4, 2 and 1 together.
    control("set SV_PILL_CONNECTIVITY 7");
    // Each line gives name, signal, security and an optional pass phrase. Studio-Gast has none.
    control(std::string("wifi Studio 82 2 ") + PASS_PHRASE);
    control("wifi Studio-Gast 64 0");
    control("wifi Nachbar\\x20WLAN 31 2 abendrot");
    control("timing scan=5 join=5");
    WlanMenuEventHandler &handler = WlanMenuEventHandler::instance();
    QCOMPARE(handler.available(), 7u);
    QQmlEngine::setObjectOwnership(&handler, QQmlEngine::CppOwnership);
    m_engine.globalObject().setProperty(QStringLiteral("h"), m_engine.newQObject(&handler));
}

bool SettingsNetworkTest::refreshUntil(uint16_t id, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        uint32_t changed = 0;
        // Waits up to 100 ms for the next change. Every change, not only id, refreshes both
        // handlers, so nothing seen on the way is lost to them.
        if (client_get_next_changed(&changed, 100) != 1)
            continue;
        WlanMenuEventHandler::instance().refresh(changed);
        MQTTEventHandler::instance().refresh(changed);
        if (changed == id)
            return true;
    }
    return false;
}

void SettingsNetworkTest::networkList_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVariantList>("strengths");
    QTest::addColumn<QVariantList>("security");
    // Copies the record bytes into a QByteArray for the data row.
    const auto bytes = [](const std::vector<uint8_t> &data) {
        return QByteArray(reinterpret_cast<const char *>(data.data()), int(data.size()));
    };
    const std::vector<uint8_t> studio = record("Studio", 82, 2);
    // Padding 0xff must not leak into the signal or security values.
    const std::vector<uint8_t> guest = record("Gast", 57, 0, 0xff);
    QTest::newRow("two records") << bytes(joined({studio, guest})) << QStringList{"Studio", "Gast"}
                                 << QVariantList{82, 57} << QVariantList{2, 0};
    // 200 bytes hold two whole 88-byte records (176 bytes) plus 24 bytes that are dropped.
    QTest::newRow("a partial third record ignored")
        << bytes(joined({studio, guest, studio}, 200)) << QStringList{"Studio", "Gast"} << QVariantList{82, 57}
        << QVariantList{2, 0};
    // One byte short of a record yields no network at all.
    QTest::newRow("87 bytes: none") << bytes(joined({studio}, 87)) << QStringList{} << QVariantList{}
                                    << QVariantList{};
    QTest::newRow("empty") << QByteArray() << QStringList{} << QVariantList{} << QVariantList{};
    // A full 80-byte name comes back whole, and security -1 stays signed.
    QTest::newRow("a name of 80 bytes without NUL")
        << bytes(record(std::string(80, 'n'), 100, -1)) << QStringList{QString(80, 'n')} << QVariantList{100}
        << QVariantList{-1};
    // Markup and UTF-8 come back unchanged as plain text.
    QTest::newRow("text from outside stays text")
        << bytes(record("<b>Café</b>", 10, 1)) << QStringList{QStringLiteral("<b>Café</b>")} << QVariantList{10}
        << QVariantList{1};
}

// Every successful read sends the three lists in order, also unchanged.
void SettingsNetworkTest::networkList()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QStringList, names);
    QFETCH(QVariantList, strengths);
    QFETCH(QVariantList, security);
    WlanMenuEventHandler &handler = WlanMenuEventHandler::instance();
    sim_set_buffer(m_standIn.sim(), SV_WLAN_NETWORKS, std::vector<uint8_t>(buffer.begin(), buffer.end()), 0);
    QStringList order;
    const auto names_ = connect(&handler, &WlanMenuEventHandler::wlanNamesChanged, [&] { order << "names"; });
    const auto signals_ = connect(&handler, &WlanMenuEventHandler::wlanSignalsChanged, [&] { order << "signals"; });
    const auto security_ = connect(&handler, &WlanMenuEventHandler::wlanSecurityChanged, [&] { order << "security"; });
    sim_journal_clear(m_standIn.sim());
    handler.refresh(SV_WLAN_NETWORKS);
    // The same buffer is read twice, and all three lists are still sent both times.
    handler.refresh(SV_WLAN_NETWORKS);
    disconnect(names_);
    disconnect(signals_);
    disconnect(security_);
    QCOMPARE(order, (QStringList{"names", "signals", "security", "names", "signals", "security"}));
    QCOMPARE(handler.wlanNames(), names);
    QCOMPARE(handler.wlanSignals(), strengths);
    QCOMPARE(handler.wlanSecurity(), security);
    // As QML sees them: a list of texts and two lists of numbers.
    const QJsonDocument expected(QJsonArray{QJsonArray::fromStringList(names), QJsonArray::fromVariantList(strengths),
                                            QJsonArray::fromVariantList(security)});
    QCOMPARE(m_engine.evaluate("JSON.stringify([h.wlanNames, h.wlanSignals, h.wlanSecurity])").toString(),
             QString::fromUtf8(expected.toJson(QJsonDocument::Compact)));
    // With no networks, the first entry is undefined rather than a number.
    QCOMPARE(m_engine.evaluate("typeof h.wlanSignals[0]").toString(),
             QString::fromLatin1(strengths.isEmpty() ? "undefined" : "number"));
    // The refreshes make no request other than the network buffer read.
    for (const SimRequest &request : sim_journal(m_standIn.sim()))
        QVERIFY(request.command == IPC_CMD_GET_BUFFER && request.id == SV_WLAN_NETWORKS);
}

// A failed read prints its line and leaves the three lists and signals alone.
void SettingsNetworkTest::failedListReadKeepsTheLists()
{
    WlanMenuEventHandler &handler = WlanMenuEventHandler::instance();
    sim_set_buffer(m_standIn.sim(), SV_WLAN_NETWORKS, joined({record("Studio", 82, 2), record("Gast", 57, 0)}), 0);
    handler.refresh(SV_WLAN_NETWORKS);
    // A different buffer is set, so any list that leaked from the faulted read would show "Other".
    sim_set_buffer(m_standIn.sim(), SV_WLAN_NETWORKS, record("Other", 1, 0), 0);
    QSignalSpy names(&handler, &WlanMenuEventHandler::wlanNamesChanged);
    QSignalSpy strengths(&handler, &WlanMenuEventHandler::wlanSignalsChanged);
    QSignalSpy security(&handler, &WlanMenuEventHandler::wlanSecurityChanged);
    SimFault fault{SIM_FAULT_ERROR};
    fault.command = IPC_CMD_GET_BUFFER;
    fault.id = SV_WLAN_NETWORKS;
    sim_add_fault(m_standIn.sim(), fault);
    {
        OutputCapture capture(STDERR_FILENO);
        handler.refresh(SV_WLAN_NETWORKS);
        QCOMPARE(capture.text(), QStringLiteral("Failed to get wifi networks\n"));
    }
    // Neither the three lists nor their signals may change after the failed read.
    QCOMPARE(names.count() + strengths.count() + security.count(), 0);
    QCOMPARE(handler.wlanNames(), (QStringList{"Studio", "Gast"}));
    QCOMPARE(handler.wlanSignals(), (QVariantList{82, 57}));
}

// Scan, then join with the right pass phrase, a wrong one and an open
// network; the states come back through the handler. Nothing the program
// prints and no journal line holds a pass phrase, and none is read back.
void SettingsNetworkTest::scanAndJoin()
{
    WlanMenuEventHandler &handler = WlanMenuEventHandler::instance();
    // A longer join time means each state change arrives only through refreshUntil.
    control("timing scan=5 join=150");
    // Starting from an empty list, the three names can only come from the scan.
    sim_set_buffer(m_standIn.sim(), SV_WLAN_NETWORKS, {}, 0);
    handler.refresh(SV_WLAN_NETWORKS);
    QCOMPARE(handler.wlanNames(), QStringList());
    sim_journal_clear(m_standIn.sim());

    struct Join {
        const char *essid;
        const char *passphrase;
        int state;
    };
    // The right pass phrase and the open network end in state 1; the wrong phrase ends in 0.
    const Join joins[] = {{"Studio", PASS_PHRASE, 1}, {"Studio", WRONG_PASS_PHRASE, 0}, {"Studio-Gast", "", 1}};
    QString printed;
    {
        OutputCapture out(STDOUT_FILENO);
        OutputCapture err(STDERR_FILENO);
        handler.refreshNetworks();
        QVERIFY(refreshUntil(SV_WLAN_NETWORKS));
        QCOMPARE(handler.wlanNames(), (QStringList{"Studio", "Studio-Gast", "Nachbar WLAN"}));
        QCOMPARE(handler.wlanSignals(), (QVariantList{82, 64, 31}));
        QCOMPARE(handler.wlanSecurity(), (QVariantList{2, 0, 2}));

        for (const Join &join : joins) {
            // 9 is set first so each join's outcome must replace it rather than match a stale
            // state.
            sim_set_int(m_standIn.sim(), SV_WIFI_CONNECTION_STATE, 9, 0);
            handler.refresh(SV_WIFI_CONNECTION_STATE);
            QCOMPARE(handler.wifiConnectionState(), 9);
            QVERIFY(handler.setProperty("wlanEssid", QString::fromUtf8(join.essid)));
            QVERIFY(handler.setProperty("wlanPassword", QString::fromUtf8(join.passphrase)));
            QVERIFY2(refreshUntil(SV_WIFI_CONNECTION_STATE), join.essid);
            QVERIFY2(handler.wifiConnectionState() == join.state, join.essid);
            handler.refresh(SV_WLAN_ESSID);
            QCOMPARE(handler.wlanEssid(), QString::fromUtf8(join.essid));
            // The password property reads back empty after each join.
            QCOMPARE(handler.property("wlanPassword").toString(), QString());
        }
        printed = out.text() + err.text();
    }
    for (const char *secret : {PASS_PHRASE, WRONG_PASS_PHRASE})
        QVERIFY(!printed.contains(QString::fromUtf8(secret)));
    const std::vector<SimRequest> journal = sim_journal(m_standIn.sim());
    int passphrases = 0;
    for (const SimRequest &request : journal) {
        QVERIFY(request.value.find(PASS_PHRASE) == std::string::npos);
        QVERIFY(request.value.find(WRONG_PASS_PHRASE) == std::string::npos);
        QVERIFY(!(request.id == SV_WLAN_PASSWORD && request.command == IPC_CMD_GET_STRING));
        // Counts every request on the password id. There must be three, one per join, including
        // the empty phrase for the open network.
        passphrases += request.id == SV_WLAN_PASSWORD;
    }
    QCOMPARE(passphrases, 3);
}

// The MQTT password goes to centrald and comes back where the handler keeps
// it for the page; nothing prints it.
void SettingsNetworkTest::mqttPasswordGoesOnlyToCentrald()
{
    MQTTEventHandler &handler = MQTTEventHandler::instance();
    QString printed;
    {
        OutputCapture out(STDOUT_FILENO);
        OutputCapture err(STDERR_FILENO);
        for (const char *property : {"server", "topic", "username"})
            QVERIFY(handler.setProperty(property, QStringLiteral("kabine")));
        // Port is set as an unsigned value, like the property.
        QVERIFY(handler.setProperty("port", 1883u));
        QVERIFY(refreshUntil(SV_MQTT_USERNAME));
        QVERIFY(refreshUntil(SV_MQTT_STATUS));
        QCOMPARE(handler.status(), 2u);  // a user name without password
        QVERIFY(handler.setProperty("password", QString::fromUtf8(MQTT_PASSWORD)));
        // The password stays empty until centrald's notification is refreshed into the handler.
        QCOMPARE(handler.password(), QString());
        QVERIFY(refreshUntil(SV_MQTT_PASSWORD));
        QCOMPARE(handler.password(), QString::fromUtf8(MQTT_PASSWORD));
        QVERIFY(refreshUntil(SV_MQTT_STATUS));
        // Status 3 follows once the password is in place.
        QCOMPARE(handler.status(), 3u);
        printed = out.text() + err.text();
    }
    QVERIFY(!printed.contains(QString::fromUtf8(MQTT_PASSWORD)));
    for (const SimRequest &request : sim_journal(m_standIn.sim()))
        QVERIFY(request.value.find(MQTT_PASSWORD) == std::string::npos);
}

void SettingsNetworkTest::metaObjectOrder()
{
    const QMetaObject &meta = WlanMenuEventHandler::staticMetaObject;
    QCOMPARE(propertyNames(meta), (QStringList{"wlanNames", "wlanSignals", "wifiConnectionState", "ethConnectionState",
                                      "wlanPassword", "wlanEssid", "wlanSecurity", "ethEnabled", "available",
                                      "WIFI_FLAG", "ETHERNET_FLAG", "BLUETOOTH_FLAG"}));
    QStringList methods;
    // Starting at methodOffset leaves out QObject's methods, so only the handler's own signals and
    // its invokable method are compared, in declaration order.
    for (int i = meta.methodOffset(); i < meta.methodCount(); i++)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    QCOMPARE(methods, (QStringList{"wlanNamesChanged(QStringList)", "wlanSignalsChanged(QVariantList)",
                                   "wifiConnectionStateChanged(int)", "ethConnectionStateChanged(int)",
                                   "wlanEssidChanged(QString)", "wlanSecurityChanged(QVariantList)",
                                   "ethEnabledChanged(bool)", "availableChanged(uint)", "refreshNetworks()"}));
    QCOMPARE(meta.method(meta.indexOfSignal("wlanEssidChanged(QString)")).parameterNames(),
             (QList<QByteArray>{"essid"}));
    // The three connectivity flags are the bits 4, 2 and 1 that SV_PILL_CONNECTIVITY 7 combined in
    // initTestCase.
    QCOMPARE(WlanMenuEventHandler::instance().property("WIFI_FLAG").toUInt(), 4u);
    QCOMPARE(WlanMenuEventHandler::instance().property("ETHERNET_FLAG").toUInt(), 2u);
    QCOMPARE(WlanMenuEventHandler::instance().property("BLUETOOTH_FLAG").toUInt(), 1u);

    const QMetaObject &mqtt = MQTTEventHandler::staticMetaObject;
    QStringList mqttMethods;
    for (int i = mqtt.methodOffset(); i < mqtt.methodCount(); i++)
        mqttMethods << QString::fromLatin1(mqtt.method(i).methodSignature());
    QCOMPARE(mqttMethods, (QStringList{"serverChanged(QString)", "portChanged(uint)", "usernameChanged(QString)",
                                       "passwordChanged(QString)", "topicChanged(QString)", "statusChanged(uint)"}));
}

int main(int argc, char **argv)
{
    // Selects the configuration before QGuiApplication and any handler are created.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    SettingsNetworkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "settings_network_test.moc"
