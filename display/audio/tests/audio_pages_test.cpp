// The audio service pages on real handlers over the stand-in's socket: what
// each control of the audio page writes and with which origin, the studio
// modes the fitting offers, the web-radio stations as the records centrald
// receives, and the playlist page's rows as centrald reports the lists.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "audioeventhandler.h"
#include "client.h"
#include "coretest.h"
#include "patience.h"
#include "visual_tree.h"
#include "window_touch.h"
#include "handler_host.h"

namespace {

// The three pages where the service menu holds them, with its keyboard and
// its hand-over from the audio page to the playlist page; a new language is
// installed as the language page does it.
const char *const HOST_ITEMS = R"(
    Connections {
        target: languageHandler
        function onLanguageChanged() { languageHandler.applyLanguage(); }
    }
    Item {
        x: 300
        width: 980
        height: 800
        AudioMenu {
            id: audioMenu
            objectName: "audioMenu"
            anchors.fill: parent
            webradioPreselection: webradioPreselection
            onKeyboardRequested: screenKeyboard.show(callback, text, mode, webradio)
            onPlaylistPanelRequested: {
                audioMenu.visible = false;
                audioPlaylist.visible = true;
            }
        }
        WebradioPreselection {
            id: webradioPreselection
            objectName: "webradioPreselection"
            anchors.fill: parent
            visible: false
            audioMenu: audioMenu
        }
        AudioPlaylist {
            id: audioPlaylist
            objectName: "audioPlaylist"
            anchors.fill: parent
            visible: false
        }
    }
    ScreenKeyboard {
        id: screenKeyboard
        objectName: "screenKeyboard"
        anchors.fill: parent
    }
)";

// Width of one station record. Records lie end to end, so station i begins at byte i *
// RECORD_SIZE; with two stations the buffer is 2448 bytes.
constexpr int RECORD_SIZE = 1224;
// Where the address begins inside a record. A name must stay under 200 bytes, or the address copy
// writes over its tail, and an address must fit in the remaining 1024 bytes of the record.
constexpr int ADDRESS_OFFSET = 200;

// One station as raw bytes, copied into its record unchanged; the tests pass UTF-8 literals, and
// entries() decodes them as UTF-8 for comparison with the rows.
struct Station {
    QByteArray name;
    QByteArray address;
};

// SV_WEBRADIO_INFO as centrald keeps it: a NUL-filled record a station, its
// name from the record's first byte and its address from byte 200.
std::vector<uint8_t> stationRecords(const std::vector<Station> &stations)
{
    // The buffer starts zero-filled, so every byte a name or address does not cover is NUL. An
    // empty list gives an empty buffer, which is how showStations({}) clears all rows.
    std::vector<uint8_t> records(stations.size() * RECORD_SIZE, 0);
    for (size_t i = 0; i < stations.size(); ++i) {
        // For the second station (i = 1) the name starts at byte 1224 and the address at 1224 +
        // 200 = 1424.
        std::copy(stations[i].name.begin(), stations[i].name.end(), records.begin() + i * RECORD_SIZE);
        std::copy(stations[i].address.begin(), stations[i].address.end(),
                  records.begin() + i * RECORD_SIZE + ADDRESS_OFFSET);
    }
    // checkUpload compares what centrald stored against this same buffer byte for byte, so the
    // padding NULs must match as well.
    return records;
}

// The directory the picker browses, as JSON: countries mapped to arrays of stations.
// stationTakenFromThePicker expects the country rows and each country's stations in the order
// written here.
const char *const DIRECTORY =
    R"({"Deutschland":[{"name":"Radio Eins","url":"http://radio-eins.example/live"},)"
    R"({"name":"Klassik","url":"http://klassik.example/stream"}],)"
    R"("Österreich":[{"name":"Alpenwelle","url":"http://alpenwelle.example/live"}]})";

}  // namespace

// A Qt Test case whose private slots qExec runs in declaration order, with init before and cleanup
// after each test. The pages are loaded once in initTestCase and shared, so any value a test
// writes to the sim lasts into the next test; several tests therefore restore the fitting, mode or
// language they changed before they end.
class AudioPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs once after the last test, ending the handlers' refresh thread against m_standIn;
    // QVERIFY fails the run if that does not succeed.
    void cleanupTestCase()
    {
        keepLibrariesLoaded();
        QVERIFY(endRefreshThread(EventHandlerManager::instance(), m_standIn));
    }
    void init();
    void cleanup();
    // Each _data slot fills a table for Qt's data-driven testing: the test of the same name runs
    // once per row, and QFETCH reads that row's columns.
    void switchWritesTheNegation_data();
    void switchWritesTheNegation();
    void stepperWritesOneStep_data();
    void stepperWritesOneStep();
    void comboWritesTheChosenEntry_data();
    void comboWritesTheChosenEntry();
    void studioModesFollowTheFitting_data();
    void studioModesFollowTheFitting();
    void standbySourceShowsTheStoredOne();
    void plusAddsUpToEightStations();
    void stationEditedOnTheKeyboard();
    void stationTakenFromThePicker();
    void deletedStationLeavesTheOthers();
    void playlistRowsFollowCentrald();

private:
    // Looks up a named item in the window that m_engine holds.
    QQuickItem *item(const char *name) const { return windowItem(m_engine, name); }
    // Like visualChild, but a missing item aborts the run instead of returning null.
    QQuickItem *child(QQuickItem *from, const QString &name) const;
    QQuickItem *area(const char *name, const char *alias) const;
    void tap(QQuickItem *target);
    QList<QQuickItem *> stationRows() const;
    QStringList shownStations() const;
    static QStringList entries(const std::vector<Station> &stations);
    void showStations(const std::vector<Station> &stations);
    void checkUpload(const std::vector<Station> &stations);
    void typeAndEnter(const QString &text);

    // Owns the sim. Its journal records every request the handlers send, and every check in these
    // tests reads the sim's values and journal.
    StandIn m_standIn;
    // Declared after m_standIn, so it is destroyed first and the pages go away before the sim
    // does.
    QQmlApplicationEngine m_engine;
    // Filled by loadOnHandlers with the QML warnings the pages print; cleanup fails any test that
    // left one and then empties the list.
    QStringList m_warnings;
};

QQuickItem *AudioPagesTest::child(QQuickItem *from, const QString &name) const
{
    QQuickItem *found = visualChild(from, name);
    // qFatal names both the missing item and its parent, so a misnamed item stops the run at this
    // point rather than at a null dereference later.
    if (!found)
        qFatal("no item %s under %s", qPrintable(name), qPrintable(from->objectName()));
    return found;
}

// A touch area a row publishes under an alias.
QQuickItem *AudioPagesTest::area(const char *name, const char *alias) const
{
    // value<QQuickItem *>() gives null when the alias does not hold an item, and tap then
    // dereferences that null.
    return item(name)->property(alias).value<QQuickItem *>();
}

// Where a frame shows it, in view.
void AudioPagesTest::tap(QQuickItem *target)
{
    // Page switches and report-driven changes arrive asynchronously, so tap first waits (QTRY's
    // default timeout) for the target to become visible, then brings it into view, and only then
    // touches it.
    QTRY_VERIFY(target->isVisible());
    revealItem(target);
    touchItem(target);
}

// The station rows still standing, in their order on the page.
QList<QQuickItem *> AudioPagesTest::stationRows() const
{
    QList<QQuickItem *> rows;
    // Only children whose objectName starts with "webradio-" count as rows; any other children of
    // the column are skipped. The order is childItems(), which is the order on the page.
    for (QQuickItem *row : item("stationColumn")->childItems()) {
        if (row->objectName().startsWith(QLatin1String("webradio-")))
            rows << row;
    }
    return rows;
}

// "name;address" of each row still standing.
QStringList AudioPagesTest::shownStations() const
{
    QStringList shown;
    // Uses the same "name;address" form as entries(), so QTRY_COMPARE can match the rows against a
    // station list directly.
    for (QQuickItem *row : stationRows())
        shown << row->property("webradioName").toString() + QLatin1Char(';') + row->property("webradioUrl").toString();
    return shown;
}

// "name;address" for each station, the form that both shownStations and the handler's webradioList
// use; {"Zwei", ""} becomes "Zwei;".
QStringList AudioPagesTest::entries(const std::vector<Station> &stations)
{
    QStringList entries;
    for (const Station &station : stations)
        entries << QString::fromUtf8(station.name + ';' + station.address);
    return entries;
}

// As centrald reports them, in web-radio mode. Each report makes the rows
// anew: the test goes on once the last one it caused has arrived, so that
// none takes away the rows it touches.
void AudioPagesTest::showStations(const std::vector<Station> &stations)
{
    AudioEventHandler &handler = AudioEventHandler::instance();
    // Mode 2 is web-radio mode. It is written only when the handler reports another mode, and the
    // test waits until the handler has read it back before touching the rows.
    if (handler.bcdPulseSelect() != 2) {
        QVERIFY(sim_set_int(m_standIn.sim(), SV_BCD_PULSE_SELECT, 2));
        QTRY_COMPARE(handler.bcdPulseSelect(), 2u);
    }
    // The add button shows only in web-radio mode, so this checks that the station rows are on
    // screen.
    QVERIFY(item("addButton")->isVisible());
    // The spy is made before the write so a fast report cannot be missed.
    QSignalSpy reported(&handler, &AudioEventHandler::webradioListChanged);
    QVERIFY(sim_set_buffer(m_standIn.sim(), SV_WEBRADIO_INFO, stationRecords(stations)));
    // A report must arrive, and the rows must then equal the list exactly; an empty list means no
    // rows at all.
    QTRY_VERIFY(reported.count() > 0);
    QTRY_COMPARE(shownStations(), entries(stations));
    // Clearing the journal here means later checks count only the requests the test itself causes
    // afterwards.
    sim_journal_clear(m_standIn.sim());
}

// One upload of every row, then the channel count.
void AudioPagesTest::checkUpload(const std::vector<Station> &stations)
{
    Sim *sim = m_standIn.sim();
    // Waits for the channel-count write. Since it must follow the buffer write, which is checked
    // below, the upload has been journaled by then.
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_INT, SV_STUDIO_CHANNEL_COUNT, 1, STEP_TIMEOUT_MS));
    const std::vector<SimRequest> uploads = m_standIn.requests(IPC_CMD_SET_BUFFER, SV_WEBRADIO_INFO);
    // Exactly one upload of the whole list, sent with the audio origin, while the channel count
    // that follows it carries the user origin.
    QCOMPARE(int(uploads.size()), 1);
    QCOMPARE(uploads.front().origin, uint32_t(ORIGIN_AUDIO));
    std::vector<uint8_t> stored;
    QVERIFY(sim_get_buffer(sim, SV_WEBRADIO_INFO, &stored));
    QCOMPARE(stored, stationRecords(stations));
    const std::vector<SimRequest> counts = m_standIn.requests(IPC_CMD_SET_INT, SV_STUDIO_CHANNEL_COUNT);
    QCOMPARE(int(counts.size()), 1);
    // The count is written as a decimal string of the station count; two stations give "2".
    QCOMPARE(counts.front().value, std::to_string(stations.size()));
    QCOMPARE(counts.front().origin, uint32_t(ORIGIN_USER));
    const std::vector<SimRequest> journal = sim_journal(sim);
    // Finds the first journal entry with a command; when there is none it returns end(), which
    // makes the comparison below fail for a missing buffer write.
    const auto position = [&journal](uint16_t command) {
        return std::find_if(journal.begin(), journal.end(),
                            [command](const SimRequest &request) { return request.command == command; });
    };
    // Compares against the first SET_INT of any id. This holds only because the journal was
    // cleared before the test's own action.
    QVERIFY(position(IPC_CMD_SET_BUFFER) < position(IPC_CMD_SET_INT));
    // centrald's report of the upload has made the rows anew.
    QTRY_COMPARE(AudioEventHandler::instance().webradioList(), entries(stations));
}

void AudioPagesTest::typeAndEnter(const QString &text)
{
    // Precondition: the keyboard is already open. The text is set on its input directly rather
    // than typed key by key.
    QObject *keyboard = item("screenKeyboard");
    QVERIFY(keyboard->property("visible").toBool());
    keyboard->property("input").value<QObject *>()->setProperty("text", text);
    auto *enter = keyboard->property("enter").value<QQuickItem *>();
    // The key takes no touch while its debounce of the last one runs.
    for (QObject *timer : enter->children()) {
        // Each child of the enter key whose interval is 120 is waited on until it stops. A child
        // with no interval property reads as 0 and is skipped.
        if (timer->property("interval").toInt() == 120)
            QTRY_VERIFY(!timer->property("running").toBool());
    }
    // Callers take the keyboard closing as the sign that enter delivered the text to the row that
    // asked for it.
    tap(enter);
    QTRY_VERIFY(!keyboard->property("visible").toBool());
}

void AudioPagesTest::initTestCase()
{
    // A cabin with the studio interface and a Bluetooth receiver, every
    // source selectable, before the handlers first read.
    for (const char *line : {"set SV_PILL_AUDIO_AVAILABLE 3", "set SV_PILL_CONNECTIVITY 1", "set SV_LANGUAGE 1",
                             "set SV_BLUETOOTH_SELECTABLE 1", "set SV_MP3_SELECTABLE 1", "set SV_STUDIO_SELECTABLE 1",
                             "set SV_WEBRADIO_SELECTABLE 1", "set SV_VOICE_SELECTABLE 1", "set SV_STANDBY_SOURCE 34",
                             "set SV_BCD_PULSE_SELECT 0", "set SV_STUDIO_CHANNEL_COUNT 4", "set SV_VOICE_LANGUAGE 1"}) {
        std::string answer;
        QVERIFY2(sim_control(m_standIn.sim(), line, &answer), line);
    }
    // The directory must be stored before the pages load, so the picker finds its countries.
    QVERIFY(sim_set_text(m_standIn.sim(), SV_WEBRADIO_STATION_JSON, DIRECTORY, 0));
    // Loads last, so the handlers' first read already sees every value set above; QML warnings go
    // to m_warnings.
    loadOnHandlers(m_engine, hostWindow(HOST_ITEMS), &m_warnings);
}

void AudioPagesTest::init()
{
    // Every test starts on the audio page with the playlist page hidden, because the playlist and
    // picker tests switch pages; the journal starts empty.
    item("audioMenu")->setVisible(true);
    item("audioPlaylist")->setVisible(false);
    sim_journal_clear(m_standIn.sim());
}

void AudioPagesTest::cleanup()
{
    // A test that passed its checks still fails here if it caused any QML warning, and the warning
    // texts are printed.
    const QString warnings = m_warnings.join(QLatin1Char('\n'));
    m_warnings.clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void AudioPagesTest::switchWritesTheNegation_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("id");

    // Each row pairs a switch's objectName with the value id it must write; ids go in as int
    // because the data column is int.
    QTest::newRow("Bluetooth") << "bluetoothSwitch" << int(SV_BLUETOOTH_SELECTABLE);
    QTest::newRow("MP3") << "mp3Switch" << int(SV_MP3_SELECTABLE);
    QTest::newRow("Studio") << "studioSwitch" << int(SV_STUDIO_SELECTABLE);
    QTest::newRow("Webradio auswählbar") << "webradioSwitch" << int(SV_WEBRADIO_SELECTABLE);
    QTest::newRow("lumeVoice") << "voiceSwitch" << int(SV_VOICE_SELECTABLE);
    QTest::newRow("Standby-Musik") << "standbySwitch" << int(SV_STANDBY_MUSIC);
    QTest::newRow("Automatische Anpassung") << "autoAdjustSwitch" << int(SV_AUTO_ADJ_VOLUME);
}

// Off, then on again: each tap one request with origin 1, and the switch
// moves when centrald reports the value.
void AudioPagesTest::switchWritesTheNegation()
{
    QFETCH(QString, control);
    QFETCH(int, id);

    // The helper gets this class's tap as a lambda, so each switch is made visible and scrolled
    // into view before it is touched.
    tapSwitchOffAndOn(m_standIn, item(control.toLatin1().constData()), uint16_t(id),
                      [this](QQuickItem *target) { tap(target); });
}

void AudioPagesTest::stepperWritesOneStep_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("minus");

    // The command column chooses between whole-number and decimal writes.
    const int whole = IPC_CMD_SET_INT;
    const int decimal = IPC_CMD_SET_FLOAT;
    // In every row one step is 1, so minus is shown minus one: "5" gives "4", "1.5" gives "0.5",
    // and "0.5" gives "-0.5". Values compare as text, so the page must format them exactly as
    // written here.
    QTest::newRow("Besonnung") << "tanningStepper" << whole << int(SV_TANNING_VOLUME) << "5" << "4";
    QTest::newRow("Lautstärke Standby") << "standbyStepper" << whole << int(SV_STANDBY_VOLUME) << "3" << "2";
    QTest::newRow("Max. Lautstärke Standby") << "standbyMaxStepper" << whole << int(SV_STANDBY_VOLUME_MAX) << "12"
                                              << "11";
    QTest::newRow("Max. Lautstärke") << "maxStepper" << whole << int(SV_MAX_VOLUME) << "20" << "19";
    QTest::newRow("Video Standby") << "videoStandbyStepper" << whole << int(SV_VIDEO_STANDBY_VOLUME) << "1" << "0";
    QTest::newRow("Video Lüfternachlauf") << "videoFanStepper" << whole << int(SV_VIDEO_FAN_VOLUME) << "7" << "6";
    QTest::newRow("Bass") << "bassStepper" << decimal << int(SV_EQUALIZER_BASS) << "1.5" << "0.5";
    QTest::newRow("Mitten") << "midsStepper" << decimal << int(SV_EQUALIZER_MIDS) << "-2" << "-3";
    QTest::newRow("Höhen") << "highsStepper" << decimal << int(SV_EQUALIZER_HIGHS) << "0" << "-1";
    QTest::newRow("lumeVoice") << "voiceGainStepper" << decimal << int(SV_VOICE_VOLUME_ADJ) << "3" << "2";
    QTest::newRow("Studio") << "studioGainStepper" << decimal << int(SV_STUDIO_VOLUME_ADJ) << "-6" << "-7";
    QTest::newRow("Webradio") << "webradioGainStepper" << decimal << int(SV_WEBRADIO_VOLUME_ADJ) << "2" << "1";
    QTest::newRow("MP3") << "mp3GainStepper" << decimal << int(SV_MP3_VOLUME_ADJ) << "0.5" << "-0.5";
    QTest::newRow("Bluetooth") << "bluetoothGainStepper" << decimal << int(SV_BLUETOOTH_VOLUME_ADJ) << "4" << "3";
}

// Minus writes one less than shown, and once centrald reports it, plus
// writes one more: the shown value again.
void AudioPagesTest::stepperWritesOneStep()
{
    QFETCH(QString, control);
    QFETCH(int, command);
    QFETCH(int, id);
    QFETCH(QString, shown);
    QFETCH(QString, minus);

    const QByteArray name = control.toLatin1();
    // Whole and decimal values are both set as text. The test waits until the stepper shows the
    // value, then clears the journal so only the taps are counted.
    QVERIFY(sim_set_text(m_standIn.sim(), uint16_t(id), shown.toStdString()));
    QTRY_COMPARE(item(name.constData())->property("value").toString(), shown);
    sim_journal_clear(m_standIn.sim());
    tap(area(name.constData(), "minusArea"));
    // Count 1 means only the minus write is present.
    QVERIFY(sim_journal_wait(m_standIn.sim(), uint16_t(command), id, 1, STEP_TIMEOUT_MS));
    // Plus steps from the value shown; without waiting for the report it could still step from the
    // old value.
    QTRY_COMPARE(item(name.constData())->property("value").toString(), minus);
    tap(area(name.constData(), "plusArea"));
    // The journal was not cleared after minus, so the count is cumulative: two writes in all.
    QVERIFY(sim_journal_wait(m_standIn.sim(), uint16_t(command), id, 2, STEP_TIMEOUT_MS));
    // The two writes must be minus first and then the shown value, both with the user origin.
    expectTwoUserWrites(m_standIn, uint16_t(command), uint16_t(id), minus.toStdString(), shown.toStdString());
}

void AudioPagesTest::comboWritesTheChosenEntry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("storedIndex");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("written");

    // stored is the value set first, storedIndex the entry the box must then show, chosen the
    // entry touched and written the value expected. For example, "standby MP3 Relax" stores 18, so
    // the box shows index 1; touching index 2 writes "34". The standby box maps indexes 0, 1 and 2
    // to 1, 18 and 34.
    QTest::newRow("BCD") << "studioModeCombo" << int(SV_BCD_PULSE_SELECT) << 0 << 0 << 1 << "1";
    QTest::newRow("Pulse") << "studioModeCombo" << int(SV_BCD_PULSE_SELECT) << 1 << 1 << 0 << "0";
    QTest::newRow("8 channels") << "channelCombo" << int(SV_STUDIO_CHANNEL_COUNT) << 4 << 1 << 2 << "8";
    QTest::newRow("2 channels") << "channelCombo" << int(SV_STUDIO_CHANNEL_COUNT) << 8 << 2 << 0 << "2";
    QTest::newRow("voice Polski") << "voiceLanguageCombo" << int(SV_VOICE_LANGUAGE) << 1 << 1 << 3 << "3";
    QTest::newRow("standby Studio") << "standbySourceCombo" << int(SV_STANDBY_SOURCE) << 34 << 2 << 0 << "1";
    QTest::newRow("standby MP3 Music") << "standbySourceCombo" << int(SV_STANDBY_SOURCE) << 1 << 0 << 1 << "18";
    QTest::newRow("standby MP3 Relax") << "standbySourceCombo" << int(SV_STANDBY_SOURCE) << 18 << 1 << 2 << "34";
}

// An entry touched in the open list: one request with origin 1; the box
// shows the entry once centrald reports it.
void AudioPagesTest::comboWritesTheChosenEntry()
{
    QFETCH(QString, control);
    QFETCH(int, id);
    QFETCH(int, stored);
    QFETCH(int, storedIndex);
    QFETCH(int, chosen);
    QFETCH(QString, written);

    QQuickItem *combo = item(control.toLatin1().constData());
    // The box must show the stored value before the choice, so the write that follows starts from
    // a known entry.
    QVERIFY(sim_set_int(m_standIn.sim(), uint16_t(id), uint32_t(stored)));
    QTRY_COMPARE(combo->property("currentIndex").toInt(), storedIndex);
    sim_journal_clear(m_standIn.sim());
    revealItem(combo);
    chooseEntry(combo, chosen);
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_SET_INT, id, 1, STEP_TIMEOUT_MS));
    const std::vector<SimRequest> writes = m_standIn.requests(IPC_CMD_SET_INT, id);
    QCOMPARE(int(writes.size()), 1);
    QCOMPARE(QString::fromStdString(writes.front().value), written);
    QCOMPARE(writes.front().origin, uint32_t(ORIGIN_USER));
    // The box moves to the chosen entry only once centrald reports the write.
    QTRY_COMPARE(combo->property("currentIndex").toInt(), chosen);
    // Puts studio mode back to 0 and waits for the channel row, so later rows and tests start from
    // the mode initTestCase set.
    QVERIFY(sim_set_int(m_standIn.sim(), SV_BCD_PULSE_SELECT, 0));
    QTRY_VERIFY(item("channelRow")->isVisible());
}

void AudioPagesTest::studioModesFollowTheFitting_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("row");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QString>("label");

    // A fitting value of 1 drops the web-radio row and mode whatever selectable says; with 3, the
    // mode appears only when web radio is selectable. The label orders the modes "BCD/Pulse" while
    // the list holds them as Pulse, BCD.
    QTest::newRow("no studio interface") << 1 << true << false << QStringList{"Pulse", "BCD"} << "BCD/Pulse";
    QTest::newRow("web radio selectable") << 3 << true << true << QStringList{"Pulse", "BCD", "Webradio"}
                                          << "BCD/Pulse/Webradio";
    QTest::newRow("web radio not selectable") << 3 << false << true << QStringList{"Pulse", "BCD"} << "BCD/Pulse";
}

void AudioPagesTest::studioModesFollowTheFitting()
{
    QFETCH(int, available);
    QFETCH(bool, selectable);
    QFETCH(bool, row);
    QFETCH(QStringList, modes);
    QFETCH(QString, label);

    // Both values are written before anything is checked; the row's visibility is awaited first,
    // and then the entry count.
    QVERIFY(sim_set_int(m_standIn.sim(), SV_PILL_AUDIO_AVAILABLE, uint32_t(available)));
    QVERIFY(sim_set_bool(m_standIn.sim(), SV_WEBRADIO_SELECTABLE, selectable));
    QQuickItem *combo = item("studioModeCombo");
    QTRY_COMPARE(item("webradioRow")->isVisible(), row);
    QTRY_COMPARE(combo->property("count").toInt(), modes.size());
    QStringList shown;
    for (int i = 0; i < modes.size(); ++i) {
        QString text;
        // textAt is called by name through the meta-object, so the call fails if the box has no
        // such invokable method.
        QVERIFY(QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i)));
        shown << text;
    }
    QCOMPARE(shown, modes);
    QCOMPARE(item("studioModeRow")->property("label").toString(), label);
    // Restores the fitting from initTestCase and waits for three modes, so later tests see the
    // full set.
    QVERIFY(sim_set_int(m_standIn.sim(), SV_PILL_AUDIO_AVAILABLE, 3));
    QVERIFY(sim_set_bool(m_standIn.sim(), SV_WEBRADIO_SELECTABLE, true));
    QTRY_COMPARE(item("studioModeCombo")->property("count").toInt(), 3);
}

// The box shows what centrald holds: after another display's choice and
// after the language changed its entries.
void AudioPagesTest::standbySourceShowsTheStoredOne()
{
    QQuickItem *combo = item("standbySourceCombo");
    // The stored value 18 is entry 1 and 34 is entry 2, whichever display wrote them.
    QVERIFY(sim_set_int(m_standIn.sim(), SV_STANDBY_SOURCE, 18));
    QTRY_COMPARE(combo->property("currentIndex").toInt(), 1);
    QVERIFY(sim_set_int(m_standIn.sim(), SV_STANDBY_SOURCE, 34));
    QTRY_COMPARE(combo->property("currentIndex").toInt(), 2);
    QCOMPARE(combo->property("displayText").toString(), QStringLiteral("MP3 Relax"));
    // Language 0 and then 1, which ends on the language initTestCase set. The channel label shows
    // that the language took effect, and the box must still show entry 2 with the same text.
    for (const auto &[language, channels] : {std::pair{0u, "Channels"}, std::pair{1u, "Kanäle"}}) {
        QVERIFY(sim_set_int(m_standIn.sim(), SV_LANGUAGE, language));
        QTRY_COMPARE(item("channelRow")->property("label").toString(), QString::fromUtf8(channels));
        QCOMPARE(combo->property("currentIndex").toInt(), 2);
        QCOMPARE(combo->property("displayText").toString(), QStringLiteral("MP3 Relax"));
    }
    // Leaves the standby source at 1, entry 0.
    QVERIFY(sim_set_int(m_standIn.sim(), SV_STANDBY_SOURCE, 1));
    QTRY_COMPARE(combo->property("currentIndex").toInt(), 0);
}

// In web-radio mode "+" adds empty rows up to eight and writes nothing.
void AudioPagesTest::plusAddsUpToEightStations()
{
    // An empty list leaves no rows while in web-radio mode, and in this mode the channel row is
    // hidden.
    showStations({});
    QVERIFY(!item("channelRow")->isVisible());
    // Counting clicks shows that each tap was taken before the rows are counted; the ninth tap
    // still clicks, but the rows stay at eight.
    QSignalSpy taps(item("addButton"), SIGNAL(clicked()));
    for (int i = 1; i <= 9; ++i) {
        tap(item("addButton"));
        QTRY_COMPARE(taps.count(), i);
        QCOMPARE(stationRows().size(), qMin(i, 8));
    }
    // The journal was cleared in showStations, so zero of each means "+" wrote nothing.
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_SET_BUFFER), 0);
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_SET_INT), 0);
}

// The address with the http key, the name without; every row is uploaded.
// The station edited is one centrald holds already: a row added with "+"
// lives only until centrald's next report of the list, which a busy
// connection may bring at any moment (a re-read after a lost answer).
void AudioPagesTest::stationEditedOnTheKeyboard()
{
    // The second station has an empty address, so its address field opens the keyboard with empty
    // input.
    showStations({{"Eins", "http://eins.example/live"}, {"Zwei", ""}});
    QObject *keyboard = item("screenKeyboard");
    tap(stationRows()[1]->property("urlField").value<QQuickItem *>());
    QTRY_VERIFY(keyboard->property("visible").toBool());
    QVERIFY(keyboard->property("httpVisible").toBool());
    QCOMPARE(keyboard->property("mode").toInt(), 0);
    auto *input = keyboard->property("input").value<QObject *>();
    QCOMPARE(input->property("text").toString(), QString());
    tap(keyboard->property("http").value<QQuickItem *>());
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("https://"));
    // The whole address is set at once, replacing the prefix.
    typeAndEnter(QStringLiteral("https://zwei.example/live"));
    // Both rows are uploaded, with the first one unchanged.
    checkUpload({{"Eins", "http://eins.example/live"}, {"Zwei", "https://zwei.example/live"}});

    // The rows made anew from the list centrald reports.
    sim_journal_clear(m_standIn.sim());
    QTRY_COMPARE(shownStations(), (QStringList{"Eins;http://eins.example/live", "Zwei;https://zwei.example/live"}));
    tap(stationRows()[1]->property("nameField").value<QQuickItem *>());
    QTRY_VERIFY(keyboard->property("visible").toBool());
    QVERIFY(!keyboard->property("httpVisible").toBool());
    // The markup stays plain text: the record holds exactly these bytes, and the row shows them.
    typeAndEnter(QStringLiteral("Zwei <b>"));
    checkUpload({{"Eins", "http://eins.example/live"}, {"Zwei <b>", "https://zwei.example/live"}});
    QTRY_COMPARE(shownStations(), (QStringList{"Eins;http://eins.example/live", "Zwei <b>;https://zwei.example/live"}));
}

// Countries, then one's stations; back from the stations shows the
// countries again; the touched station fills the row that asked.
void AudioPagesTest::stationTakenFromThePicker()
{
    showStations({{"Eins", "http://eins.example/live"}, {"Zwei", "http://zwei.example/live"}});
    QQuickItem *picker = item("webradioPreselection");
    // Collects the rowName text of directoryRow-0, -1 and so on, up to the first index with no
    // row; a row that lacks rowName aborts the run.
    const auto shown = [this, picker]() {
        QStringList names;
        for (int i = 0; QQuickItem *row = visualChild(picker, QStringLiteral("directoryRow-%1").arg(i)); ++i)
            names << child(row, QStringLiteral("rowName"))->property("text").toString();
        return names;
    };
    // The preselection button of the first row decides which row the picked station fills.
    tap(stationRows()[0]->property("preselectionButton").value<QQuickItem *>());
    QTRY_VERIFY(picker->isVisible());
    QVERIFY(!item("audioMenu")->isVisible());
    QTRY_COMPARE(shown(), (QStringList{"Deutschland", "Österreich"}));
    tap(child(picker, QStringLiteral("directoryRow-0")));
    QTRY_COMPARE(shown(), (QStringList{"Radio Eins", "Klassik"}));
    tap(item("backButton"));
    QTRY_COMPARE(shown(), (QStringList{"Deutschland", "Österreich"}));
    tap(child(picker, QStringLiteral("directoryRow-1")));
    QTRY_COMPARE(shown(), QStringList{"Alpenwelle"});
    // Browsing the countries and stations uploads nothing.
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_SET_BUFFER), 0);
    // Alpenwelle is the only station of the second country; touching it fills row 0 and returns to
    // the audio page.
    tap(child(picker, QStringLiteral("directoryRow-0")));
    QTRY_VERIFY(item("audioMenu")->isVisible());
    QVERIFY(!picker->isVisible());
    // Row 0 takes the picked name and address, and row 1 is uploaded unchanged.
    checkUpload({{"Alpenwelle", "http://alpenwelle.example/live"}, {"Zwei", "http://zwei.example/live"}});
    // The picker opens on the countries again.
    QTRY_COMPARE(shown(), (QStringList{"Deutschland", "Österreich"}));
}

void AudioPagesTest::deletedStationLeavesTheOthers()
{
    showStations({{"A", "http://a.example"}, {"B", "http://b.example"}, {"C", "http://c.example"}});
    // Deleting the middle row uploads the other two in their order.
    tap(stationRows()[1]->property("deleteArea").value<QQuickItem *>());
    checkUpload({{"A", "http://a.example"}, {"C", "http://c.example"}});
    QTRY_COMPARE(shownStations(), (QStringList{"A;http://a.example", "C;http://c.example"}));
}

// Rows named by list and position, the first and the last flagged, made
// anew from every list centrald reports; hints where a list is empty.
void AudioPagesTest::playlistRowsFollowCentrald()
{
    Sim *sim = m_standIn.sim();
    // The music text joins its files with "::" and the USB text with ":"; each gives two rows
    // here. The markup in a file name tests that captions show it as plain text.
    QVERIFY(sim_set_text(sim, SV_PLAYLIST_MUSIC, "Abend.mp3::Morgen <b>früh</b>.mp3"));
    QVERIFY(sim_set_text(sim, SV_PLAYLIST_RELAX, ""));
    QVERIFY(sim_set_text(sim, SV_AUDIO_USB_FILE_LIST, ""));
    // The playlist area makes the host hide the audio page and show the playlist page.
    tap(item("playlistArea"));
    QTRY_VERIFY(item("audioPlaylist")->isVisible());
    QVERIFY(!item("audioMenu")->isVisible());

    QQuickItem *music = item("music");
    QQuickItem *relax = item("relax");
    QQuickItem *usb = item("usb");
    // Each row is read as "filename num", followed by " first" and/or " last"; a single row reads
    // "x 0 first last".
    const auto rows = [](QQuickItem *box, const char *prefix) {
        QStringList shown;
        for (int i = 0; QQuickItem *row = visualChild(box, QLatin1String(prefix) + QString::number(i)); ++i) {
            shown << QStringLiteral("%1 %2%3%4")
                         .arg(row->property("filename").toString())
                         .arg(row->property("num").toInt())
                         .arg(row->property("first").toBool() ? QStringLiteral(" first") : QString())
                         .arg(row->property("last").toBool() ? QStringLiteral(" last") : QString());
        }
        return shown;
    };
    QTRY_COMPARE(rows(music, "playmusic-"), (QStringList{"Abend.mp3 0 first", "Morgen <b>früh</b>.mp3 1 last"}));
    QCOMPARE(child(child(music, QStringLiteral("playmusic-1")), QStringLiteral("caption"))->property("textFormat").toInt(),
             int(Qt::PlainText));
    QVERIFY(!child(music, QStringLiteral("hint"))->isVisible());
    // Box heights as the checks expect them: music with two rows is 120, the empty relax box 60,
    // and the USB box 185 plus 56 for each file, so 297 for two.
    QCOMPARE(music->height(), 120.0);
    QTRY_COMPARE(rows(relax, "playrelax-"), QStringList());
    QQuickItem *relaxHint = child(relax, QStringLiteral("hint"));
    QVERIFY(relaxHint->isVisible());
    QCOMPARE(relaxHint->property("text").toString(),
             QStringLiteral("Keine Dateien in Relax Playlist vorhanden. Voreinstellung wird verwendet."));
    QCOMPARE(relax->height(), 60.0);
    QQuickItem *usbHint = child(usb, QStringLiteral("usbHint"));
    QTRY_VERIFY(usbHint->isVisible());
    QCOMPARE(usbHint->property("text").toString(), QStringLiteral("USB-Stick einstecken, um neue Dateien hinzuzufügen."));
    QVERIFY(!child(usb, QStringLiteral("usbCaptions"))->isVisible());

    QVERIFY(sim_set_text(sim, SV_AUDIO_USB_FILE_LIST, "Sonnenaufgang.mp3:Meeresrauschen.mp3"));
    // The second USB row appearing shows that the new file list has been applied.
    QTRY_VERIFY(visualChild(usb, QStringLiteral("usbaudiofile-1")));
    QVERIFY(!usbHint->isVisible());
    QVERIFY(child(usb, QStringLiteral("usbCaptions"))->isVisible());
    QCOMPARE(usb->height(), 185.0 + 2 * 56);

    // One playlist action: box and row locate the button, id is the string command expected, file
    // its value, and music and relax the rows expected after centrald reports.
    struct Step {
        const char *box;
        const char *row;
        const char *button;
        uint16_t id;
        const char *file;
        QStringList music;
        QStringList relax;
    };
    // Each step expects the lists the step before left, so the order matters. Sonnenaufgang moves
    // up from position 2 to 1, Abend moves down from 0 to 1, the deletes remove music row 2 and
    // then the only relax row.
    const Step steps[] = {
        {"usb", "usbaudiofile-1", "endImage", SV_PLAYLIST_RELAX_ADD, "Meeresrauschen.mp3",
         {"Abend.mp3 0 first", "Morgen <b>früh</b>.mp3 1 last"}, {"Meeresrauschen.mp3 0 first last"}},
        {"usb", "usbaudiofile-0", "startImage", SV_PLAYLIST_MUSIC_ADD, "Sonnenaufgang.mp3",
         {"Abend.mp3 0 first", "Morgen <b>früh</b>.mp3 1", "Sonnenaufgang.mp3 2 last"},
         {"Meeresrauschen.mp3 0 first last"}},
        {"music", "playmusic-2", "upImage", SV_PLAYLIST_MUSIC_MOVE_UP, "Sonnenaufgang.mp3",
         {"Abend.mp3 0 first", "Sonnenaufgang.mp3 1", "Morgen <b>früh</b>.mp3 2 last"},
         {"Meeresrauschen.mp3 0 first last"}},
        {"music", "playmusic-0", "downImage", SV_PLAYLIST_MUSIC_MOVE_DOWN, "Abend.mp3",
         {"Sonnenaufgang.mp3 0 first", "Abend.mp3 1", "Morgen <b>früh</b>.mp3 2 last"},
         {"Meeresrauschen.mp3 0 first last"}},
        {"music", "playmusic-2", "deleteImage", SV_PLAYLIST_MUSIC_DELETE, "Morgen <b>früh</b>.mp3",
         {"Sonnenaufgang.mp3 0 first", "Abend.mp3 1 last"}, {"Meeresrauschen.mp3 0 first last"}},
        {"relax", "playrelax-0", "deleteImage", SV_PLAYLIST_RELAX_DELETE, "Meeresrauschen.mp3",
         {"Sonnenaufgang.mp3 0 first", "Abend.mp3 1 last"}, {}},
    };
    for (const Step &step : steps) {
        // The journal is cleared for each step, so exactly one request per step can be required.
        sim_journal_clear(sim);
        tap(child(child(item(step.box), QLatin1String(step.row)), QLatin1String(step.button)));
        // QVERIFY2 names the row whose button wrote nothing.
        QVERIFY2(sim_journal_wait(sim, IPC_CMD_SET_STRING, step.id, 1, STEP_TIMEOUT_MS), step.row);
        const std::vector<SimRequest> edits = m_standIn.requests(IPC_CMD_SET_STRING, step.id);
        QCOMPARE(int(edits.size()), 1);
        // The value written is the file name, not the row's position.
        QCOMPARE(QString::fromStdString(edits.front().value), QString::fromUtf8(step.file));
        QCOMPARE(edits.front().origin, uint32_t(ORIGIN_USER));
        // The rows change only through centrald's report of the edited list, so each is awaited.
        QTRY_COMPARE(rows(music, "playmusic-"), step.music);
        QTRY_COMPARE(rows(relax, "playrelax-"), step.relax);
    }
    // Relax is empty again, so its hint is back, and music has two rows at height 120.
    QVERIFY(relaxHint->isVisible());
    QCOMPARE(music->height(), 120.0);
}

int main(int argc, char **argv)
{
    // The application is selected before QGuiApplication and the test object are made.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    AudioPagesTest test;
    // Runs the test slots with the command-line arguments, which can pick single tests or data
    // rows.
    return QTest::qExec(&test, argc, argv);
}

#include "audio_pages_test.moc"
