// The audio handler's own parts against the stand-in: station records read
// and written, the three name lists, the station directory, the standby
// source indexes, what a full read signals and the meta-object order.
#include <QGuiApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include "areatest.h"
#include "audioeventhandler.h"
#include "bluetootheventhandler.h"
#include "boundedbuffer.h"
#include "coretest.h"

namespace {

// A station record: name in 200 bytes, address in 1024.
QByteArray stationRecord(const QByteArray &name, const QByteArray &address)
{
    // The 1224 bytes hold the 200-byte name field followed by the 1024-byte address field; replace
    // keeps the size, and callers pass texts that fit their fields.
    QByteArray record(1224, '\0');
    record.replace(0, name.size(), name);
    record.replace(200, address.size(), address);
    return record;
}

// Finds a property's notify signal by the property's name, so one data-driven test can spy on
// playlistMusic, playlistRelax or usbFileList.
QMetaMethod notifyOf(const QString &property)
{
    const QMetaObject &meta = AudioEventHandler::staticMetaObject;
    return meta.property(meta.indexOfProperty(qPrintable(property))).notifySignal();
}

// Starting at methodOffset skips QObject's own methods, leaving this class's members of the given
// type in declaration order.
QStringList memberNames(const QMetaObject &meta, QMetaMethod::MethodType type)
{
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); i++) {
        if (meta.method(i).methodType() == type)
            names << QString::fromLatin1(meta.method(i).name());
    }
    return names;
}

}  // namespace

class AudioHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    // Faults are cleared before every test so that one added for a failure case doesn't spill into
    // the next. The request journal isn't cleared, so tests that count requests clear it
    // themselves.
    void init() { sim_clear_faults(m_standIn.sim()); }
    void stationList_data();
    void stationList();
    void stationUpload_data();
    void stationUpload();
    void nameList_data();
    void nameList();
    void failedNameListEmptiesIt_data();
    void failedNameListEmptiesIt();
    void stationDirectory();
    void boundedRead_data();
    void boundedRead();
    void standbySourceByIndex_data();
    void standbySourceByIndex();
    void sourceIndex_data();
    void sourceIndex();
    void fullReadSignalsEveryScalar();
    void clockTickReadsNothing();
    void textsStayPlain();
    void metaObjectOrder();

private:
    // Each test sets the buffers it needs before refreshing rather than relying on state the
    // handler holds from earlier tests.
    AudioEventHandler &handler() { return AudioEventHandler::instance(); }
    // sim() gives the simulated store whose values, buffers, faults and request journal the tests
    // set and read.
    StandIn m_standIn;
};

void AudioHandlerTest::stationList_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QStringList>("stations");
    const QByteArray one = stationRecord("Radio Eins", "http://radio.example/eins.mp3");
    const QByteArray two = stationRecord("Klassik", "https://klassik.example/stream");
    // Two records take 2448 bytes, so 2500 bytes leave 52 bytes of a third record, which is
    // dropped.
    QTest::newRow("two records and a partial third (2500 bytes)")
        << (one + two + one).left(2500)
        << QStringList{"Radio Eins;http://radio.example/eins.mp3", "Klassik;https://klassik.example/stream"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    // An all-zero record still counts and gives one entry made of the separator alone.
    QTest::newRow("an empty record") << QByteArray(1224, '\0') << QStringList{";"};
}

// Every successful read stores the list and signals it, unchanged or not.
void AudioHandlerTest::stationList()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QStringList, stations);
    sim_set_buffer(m_standIn.sim(), SV_WEBRADIO_INFO, bytesOf(buffer), 0);
    // The spy is attached before the first refresh so that both reads are counted.
    QSignalSpy spy(&handler(), &AudioEventHandler::webradioListChanged);
    handler().refresh(SV_WEBRADIO_INFO);
    // The second refresh reads the same buffer and must still signal, so the count is 2, not 1.
    handler().refresh(SV_WEBRADIO_INFO);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(handler().webradioList(), stations);
    QCOMPARE(spy.last().at(0).toStringList(), stations);
}

void AudioHandlerTest::stationUpload_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("records");
    QStringList ten;
    QByteArray eight;
    for (int i = 0; i < 10; i++) {
        ten << QStringLiteral("Sender %1;http://sender.example/%1").arg(i);
        if (i < 8)
            eight += stationRecord("Sender " + QByteArray::number(i), "http://sender.example/" + QByteArray::number(i));
    }
    QTest::newRow("ten entries send eight records") << ten << eight;
    QTest::newRow("no separator: empty address") << QStringList{"Radio Eins"} << stationRecord("Radio Eins", "");
    QTest::newRow("three parts: name and the last part")
        << QStringList{"Name;erste;http://last.example"} << stationRecord("Name", "http://last.example");
    QTest::newRow("a name cut to 199 bytes")
        << QStringList{QString(250, 'n') + ";u"} << stationRecord(QByteArray(199, 'n'), "u");
    QTest::newRow("none") << QStringList{} << QByteArray();
}

// Records as the audio helper reads them, written with its origin.
void AudioHandlerTest::stationUpload()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, records);
    // Cleared first so that the single SET_BUFFER request counted below is the one this write
    // makes.
    sim_journal_clear(m_standIn.sim());
    // setProperty goes through the writable property's setter, which encodes the entries and sends
    // them.
    QVERIFY(handler().setProperty("webradioList", entries));
    std::vector<uint8_t> stored;
    // The buffer now kept for SV_WEBRADIO_INFO must be exactly the records this write sent.
    QVERIFY(sim_get_buffer(m_standIn.sim(), SV_WEBRADIO_INFO, &stored));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(stored.data()), int(stored.size())), records);
    const std::vector<SimRequest> journal = m_standIn.requests(IPC_CMD_SET_BUFFER, SV_WEBRADIO_INFO);
    QCOMPARE(journal.size(), size_t(1));
    QCOMPARE(journal[0].origin, uint32_t(ORIGIN_AUDIO));
}

void AudioHandlerTest::nameList_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("unchangedSignals");
    // The third column says whether an unchanged read signals again; only the USB list does.
    QTest::newRow("music") << int(SV_PLAYLIST_MUSIC) << "playlistMusic" << false;
    QTest::newRow("relax") << int(SV_PLAYLIST_RELAX) << "playlistRelax" << false;
    QTest::newRow("usb") << int(SV_AUDIO_USB_FILE_LIST) << "usbFileList" << true;
}

// Two colons give two names; an unchanged playlist signals nothing, an
// unchanged USB list signals again; an empty buffer always signals.
void AudioHandlerTest::nameList()
{
    QFETCH(int, id);
    QFETCH(QString, property);
    QFETCH(bool, unchangedSignals);
    // One spy covers all the reads, so each check below compares the running count.
    QSignalSpy spy(&handler(), notifyOf(property));
    const auto read = [&](const QByteArray &text) {
        sim_set_buffer(m_standIn.sim(), uint16_t(id), bytesOf(text), 0);
        handler().refresh(uint32_t(id));
        return handler().property(qPrintable(property)).toStringList();
    };

    // The empty part between the two colons is dropped, leaving two names.
    QCOMPARE(read("Sommer.mp3::Wellen.mp3"), (QStringList{"Sommer.mp3", "Wellen.mp3"}));
    QCOMPARE(spy.count(), 1);
    read("Sommer.mp3::Wellen.mp3");
    QCOMPARE(spy.count(), unchangedSignals ? 2 : 1);
    const int before = spy.count();
    // An empty buffer signals on every read, even the second one when the list is already empty,
    // so the count rises by two.
    QCOMPARE(read(""), QStringList());
    QCOMPARE(read(""), QStringList());
    QCOMPARE(spy.count(), before + 2);
    // 18 bytes with a NUL after "Regen.mp3": only the text before the NUL is split.
    QCOMPARE(read(QByteArray("Regen.mp3\0Rest.mp3", 18)), QStringList{"Regen.mp3"});
    // Longer than the 4 MiB the display reads: 13 bytes a name with its
    // colon, so 322638 whole names and the start of one more are read.
    QByteArray longList;
    // 322700 names of 13 bytes make 4195100 bytes, more than the 4194304 bytes of
    // AUDIO_LIST_MAX_BYTES.
    for (int i = 0; i < 322700; ++i)
        longList += QStringLiteral("n%1.mp3:").arg(i, 7, 10, QLatin1Char('0')).toLatin1();
    const QStringList names = read(longList);
    // 322638 × 13 = 4194294 bytes are whole names. The remaining 10 bytes begin n0322638.mp3 and
    // are dropped because the read was cut.
    QCOMPARE(names.size(), 322638);
    QCOMPARE(names.last(), QStringLiteral("n0322637.mp3"));
}

void AudioHandlerTest::failedNameListEmptiesIt_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("lines");
    // A GET_BUFFER fault makes the length read fail, so each row prints two lines: its length line
    // and its failure line.
    QTest::newRow("music") << int(SV_PLAYLIST_MUSIC) << "playlistMusic"
                           << "Failed to get playlist music string buffer\n"
                              "Failed to get music playlist string buffer\n";
    QTest::newRow("relax") << int(SV_PLAYLIST_RELAX) << "playlistRelax"
                           << "Failed to get playlist relax string buffer\n"
                              "Failed to get relax playlist string buffer\n";
    QTest::newRow("usb") << int(SV_AUDIO_USB_FILE_LIST) << "usbFileList"
                         << "Failed to get audio usb device file list buffer\n"
                            "Failed to get usb device file list buffer\n";
}

void AudioHandlerTest::failedNameListEmptiesIt()
{
    QFETCH(int, id);
    QFETCH(QString, property);
    QFETCH(QString, lines);
    // A non-empty list is read first, so the failed read has something to empty.
    sim_set_buffer(m_standIn.sim(), uint16_t(id), bytesOf("Sommer.mp3"), 0);
    handler().refresh(uint32_t(id));
    QCOMPARE(handler().property(qPrintable(property)).toStringList(), QStringList{"Sommer.mp3"});
    // The spy starts after the successful read, so the single signal counted is the one from the
    // failed read.
    QSignalSpy spy(&handler(), notifyOf(property));
    SimFault fault{SIM_FAULT_ERROR};
    fault.command = IPC_CMD_GET_BUFFER;
    fault.id = id;
    sim_add_fault(m_standIn.sim(), fault);
    // stderr is captured only around the failing refresh, so the compared text holds just the
    // lines that refresh prints.
    OutputCapture capture(STDERR_FILENO);
    handler().refresh(uint32_t(id));
    QCOMPARE(capture.text(), lines);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(handler().property(qPrintable(property)).toStringList(), QStringList());
}

// A new directory text signals once; the same text again or an empty buffer
// changes nothing; a failed length read prints its line.
void AudioHandlerTest::stationDirectory()
{
    const QByteArray json = R"({"Deutschland":[{"name":"Radio Eins","url":"http://radio.example/eins"}]})";
    QSignalSpy spy(&handler(), &AudioEventHandler::webradioStationJsonChanged);
    sim_set_buffer(m_standIn.sim(), SV_WEBRADIO_STATION_JSON, bytesOf(json), 0);
    handler().refresh(SV_WEBRADIO_STATION_JSON);
    // The second refresh reads the same text and must not signal again.
    handler().refresh(SV_WEBRADIO_STATION_JSON);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(handler().webradioStationJson(), QString::fromUtf8(json));
    // An empty buffer keeps the previous text, unlike a name list, which an empty buffer empties.
    sim_set_buffer(m_standIn.sim(), SV_WEBRADIO_STATION_JSON, {}, 0);
    handler().refresh(SV_WEBRADIO_STATION_JSON);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(handler().webradioStationJson(), QString::fromUtf8(json));

    SimFault fault{SIM_FAULT_ERROR};
    fault.command = IPC_CMD_GET_BUFFER;
    fault.id = SV_WEBRADIO_STATION_JSON;
    sim_add_fault(m_standIn.sim(), fault);
    OutputCapture capture(STDERR_FILENO);
    // With the fault, the length read fails: one line goes to stderr and no signal is sent.
    handler().refresh(SV_WEBRADIO_STATION_JSON);
    QCOMPARE(capture.text(), QStringLiteral("Failed to get webradio station list json length\n"));
    QCOMPARE(spy.count(), 1);
}

void AudioHandlerTest::boundedRead_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("lengthFails");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("cut");
    // The bound passed below is 12 bytes, the length of "Sommer.mp3:W", so that row is read whole
    // and uncut, while the 21-byte list is cut to the same 12 bytes with cut set.
    QTest::newRow("within the bound") << QByteArray("Sommer.mp3") << false << int(BufferRead::Read)
                                      << QByteArray("Sommer.mp3") << false;
    QTest::newRow("at the bound") << QByteArray("Sommer.mp3:W") << false << int(BufferRead::Read)
                                  << QByteArray("Sommer.mp3:W") << false;
    QTest::newRow("cut at the bound") << QByteArray("Sommer.mp3:Wellen.mp3") << false << int(BufferRead::Read)
                                      << QByteArray("Sommer.mp3:W") << true;
    // A zero length gives Empty rather than Read, and a failed length read gives LengthFailed with
    // nothing received.
    QTest::newRow("length 0") << QByteArray() << false << int(BufferRead::Empty) << QByteArray() << false;
    QTest::newRow("length fails") << QByteArray("Sommer.mp3") << true << int(BufferRead::LengthFailed)
                                  << QByteArray() << false;
}

void AudioHandlerTest::boundedRead()
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, lengthFails);
    QFETCH(int, result);
    QFETCH(QByteArray, received);
    QFETCH(bool, cut);
    sim_set_buffer(m_standIn.sim(), SV_PLAYLIST_MUSIC, bytesOf(buffer), 0);
    // A GET_BUFFER fault makes the length query itself fail.
    if (lengthFails)
        sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_BUFFER, SV_PLAYLIST_MUSIC});
    // Both outputs start with values the call must replace: text in read, and the opposite of the
    // expected cut in wasCut. Each row thus proves that the function sets both on every result,
    // including the failures.
    QByteArray read("left over");
    bool wasCut = !cut;
    QCOMPARE(int(readBoundedBuffer(SV_PLAYLIST_MUSIC, 12, &read, &wasCut)), result);
    QCOMPARE(read, received);
    QCOMPARE(wasCut, cut);
}

void AudioHandlerTest::standbySourceByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("written");  // -1: nothing sent
    // 1 is SOURCE_STUDIO, 18 is SOURCE_MUSIC | SOURCE_MP3 and 34 is SOURCE_RELAX | SOURCE_MP3.
    QTest::newRow("studio") << 0 << 1;
    QTest::newRow("music") << 1 << 18;
    QTest::newRow("relax") << 2 << 34;
    QTest::newRow("beyond") << 3 << -1;
    QTest::newRow("negative") << -1 << -1;
}

void AudioHandlerTest::standbySourceByIndex()
{
    QFETCH(int, index);
    QFETCH(int, written);
    sim_journal_clear(m_standIn.sim());
    handler().convertStandbySource(index);
    const std::vector<SimRequest> journal = sim_journal(m_standIn.sim());
    // An index outside 0 to 2 must send no request at all.
    if (written < 0) {
        QCOMPARE(journal.size(), size_t(0));
        return;
    }
    QCOMPARE(journal.size(), size_t(1));
    QCOMPARE(journal[0].id, uint16_t(SV_STANDBY_SOURCE));
    // The journal holds the written value as decimal text.
    QCOMPARE(QString::fromStdString(journal[0].value), QString::number(written));
}

void AudioHandlerTest::sourceIndex_data()
{
    QTest::addColumn<uint>("standbySource");
    QTest::addColumn<int>("index");
    QTest::newRow("studio") << 1u << 0;
    QTest::newRow("music") << 18u << 1;
    QTest::newRow("relax") << 34u << 2;
    // A value the page has no index for gives -1; here those are MP3 alone and 0.
    QTest::newRow("mp3 alone") << 2u << -1;
    QTest::newRow("off") << 0u << -1;
}

void AudioHandlerTest::sourceIndex()
{
    QFETCH(uint, standbySource);
    QFETCH(int, index);
    sim_set_int(m_standIn.sim(), SV_STANDBY_SOURCE, standbySource, 0);
    // standbySource is read from the store first, since getSourceIndex works from the handler's
    // value.
    handler().refresh(SV_STANDBY_SOURCE);
    QCOMPARE(handler().getSourceIndex(), index);
}

// refresh(0) signals every scalar, changed or not; the directory and the two
// playlists only when they changed.
void AudioHandlerTest::fullReadSignalsEveryScalar()
{
    // The three change-only values get contents, and the first refresh(0) brings the handler up to
    // them, so the second full read finds them unchanged.
    sim_set_buffer(m_standIn.sim(), SV_PLAYLIST_MUSIC, bytesOf("a.mp3"), 0);
    sim_set_buffer(m_standIn.sim(), SV_PLAYLIST_RELAX, bytesOf("b.mp3"), 0);
    sim_set_buffer(m_standIn.sim(), SV_WEBRADIO_STATION_JSON, bytesOf("{}"), 0);
    handler().refresh(0);
    const QMetaObject &meta = AudioEventHandler::staticMetaObject;
    // Spies are made only after the first full read, so they count the second read alone.
    // QSignalSpy can't be copied, so each spy is held by pointer.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (int i = meta.methodOffset(); i < meta.methodCount(); i++) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            spies.emplace_back(QString::fromLatin1(meta.method(i).name()),
                               std::make_unique<QSignalSpy>(&handler(), meta.method(i)));
    }
    handler().refresh(0);
    // usbFileList isn't in this list because its row signals on every read, so it counts once like
    // the scalars.
    const QStringList onChange = {"webradioStationJsonChanged", "playlistMusicChanged", "playlistRelaxChanged"};
    for (const auto &spy : spies)
        QVERIFY2(spy.second->count() == (onChange.contains(spy.first) ? 0 : 1), qPrintable(spy.first));
}

void AudioHandlerTest::clockTickReadsNothing()
{
    // Creating the Bluetooth handler first lets its constructor's own read run before the journal
    // is cleared.
    BluetoothEventHandler::instance();
    sim_journal_clear(m_standIn.sim());
    // Id 1 must reach neither handler's table, so the journal stays empty.
    handler().refresh(1);
    BluetoothEventHandler::instance().refresh(1);
    QCOMPARE(sim_journal(m_standIn.sim()).size(), size_t(0));
}

// Titles and peer paths from centrald are UTF-8 text, kept as they come.
void AudioHandlerTest::textsStayPlain()
{
    // Markup, an accent and quotes in the title must come through as plain text, neither escaped
    // nor rendered.
    const std::string title = "<b>Café</b> & \"Sonne\"";
    sim_set_string(m_standIn.sim(), SV_AUDIO_TRACK_NAME, title, 0);
    sim_set_string(m_standIn.sim(), SV_BLUETOOTH_PEER_PATH, "/org/bluez/hci0/dev_00_11", 0);
    QSignalSpy peer(&BluetoothEventHandler::instance(), &BluetoothEventHandler::peerPathChanged);
    handler().refresh(SV_AUDIO_TRACK_NAME);
    BluetoothEventHandler::instance().refresh(SV_BLUETOOTH_PEER_PATH);
    QCOMPARE(handler().trackName(), QString::fromStdString(title));
    QCOMPARE(peer.count(), 1);
    QCOMPARE(peer.at(0).at(0).toString(), QStringLiteral("/org/bluez/hci0/dev_00_11"));
}

void AudioHandlerTest::metaObjectOrder()
{
    const QMetaObject &meta = AudioEventHandler::staticMetaObject;
    // The test expects QObject's meta-object directly above this class's, with no other in
    // between.
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    const QStringList properties = propertyNames(meta);
    const QStringList values = {
        "playing",         "volume",          "voiceControlEnabled", "source",           "trackName",
        "bluetoothSelectable", "mp3Selectable", "studioSelectable",  "voiceSelectable",  "channelCount",
        "tanningVol",      "standbyVol",      "standbyVolMax",       "maxVol",           "videoStandbyVol",
        "videoFanVol",     "voiceVolAdj",     "studioVolAdj",        "webradioVolAdj",   "mp3VolAdj",
        "bluetoothVolAdj", "standbyMusic",    "autoAdjVol",          "bcdPulseSelect",   "voiceLang",
        "standbySource",   "equalizerBass",   "equalizerMids",       "equalizerHighs",   "available",
        "webradioList",    "webradioStationJson", "webradioSelectable", "playlistMusic", "playlistRelax",
        "usbFileList"};
    const QStringList constants = {"SOURCE_STUDIO",    "SOURCE_MP3",     "SOURCE_BLUETOOTH",
                                   "SOURCE_MUSIC",     "SOURCE_RELAX",   "STUDIOMODE_PULSE",
                                   "STUDIOMODE_BCD",   "STUDIOMODE_WEBRADIO", "AVAILABLE_STUDIO",
                                   "voiceLanguages"};
    // The nine constants and voiceLanguages come first, then the cabin properties in declaration
    // order.
    QCOMPARE(properties, constants + values);
    // The values follow the header's order: sources 1, 2, 4, 16, 32, studio modes 0, 1, 2, then
    // AVAILABLE_STUDIO 2.
    const QVariantList constantValues = {1, 2, 4, 16, 32, 0, 1, 2, 2};
    for (int i = 0; i < constantValues.size(); i++)
        QCOMPARE(handler().property(qPrintable(constants[i])).toUInt(), constantValues[i].toUInt());
    QCOMPARE(handler().property("voiceLanguages").toStringList(),
             (QStringList{"English", "Deutsch", "Français", "Polski", "Dansk (Varenta)", "Svenska", "Čeština",
                          "Italiano", "Español", "Dansk"}));

    QCOMPARE(memberNames(meta, QMetaMethod::Signal),
             (QStringList{"playingChanged",         "trackNameChanged",        "volumeChanged",
                          "voiceControlEnabledChanged", "sourceChanged",       "bluetoothSelectableChanged",
                          "mp3SelectableChanged",   "studioSelectableChanged", "voiceSelectableChanged",
                          "channelCountChanged",    "tanningVolChanged",       "standbyVolChanged",
                          "standbyVolMaxChanged",   "maxVolChanged",           "videoStandbyVolChanged",
                          "videoFanVolChanged",     "voiceVolAdjChanged",      "studioVolAdjChanged",
                          "webradioVolAdjChanged",  "mp3VolAdjChanged",        "bluetoothVolAdjChanged",
                          "standbyMusicChanged",    "autoAdjVolChanged",       "bcdPulseSelectChanged",
                          "voiceLangChanged",       "standbySourceChanged",    "bassChanged",
                          "midsChanged",            "highsChanged",            "webradioListChanged",
                          "webradioStationJsonChanged", "webradioSelectableChanged", "playlistMusicChanged",
                          "playlistRelaxChanged",   "usbFileListChanged",      "availableChanged"}));
    // refresh appears here because the audio handler marks it Q_INVOKABLE. The Bluetooth handler
    // doesn't, which is why its list below holds only disconnect.
    QCOMPARE(memberNames(meta, QMetaMethod::Method),
             (QStringList{"refresh",              "requestNextTrack",      "requestPrevTrack",
                          "convertStandbySource", "getSourceIndex",        "testStudioMusic",
                          "refreshWebradioStationJson", "playlistMusicAdd", "playlistRelaxAdd",
                          "playlistMusicDelete",  "playlistRelaxDelete",   "playlistMusicMoveDown",
                          "playlistRelaxMoveDown", "playlistMusicMoveUp",  "playlistRelaxMoveUp"}));
    // The six properties declared with CABIN_PROPERTY have no setter in the meta-object.
    for (const char *readOnly : {"trackName", "available", "webradioStationJson", "playlistMusic", "playlistRelax",
                                 "usbFileList"})
        QVERIFY2(!meta.property(meta.indexOfProperty(readOnly)).isWritable(), readOnly);

    const QMetaObject &bluetooth = BluetoothEventHandler::staticMetaObject;
    QCOMPARE(propertyNames(bluetooth), (QStringList{"txPower", "advertisementName", "peerPath"}));
    QCOMPARE(memberNames(bluetooth, QMetaMethod::Signal),
             (QStringList{"txPowerChanged", "advertisementNameChanged", "peerPathChanged"}));
    QCOMPARE(memberNames(bluetooth, QMetaMethod::Method), QStringList{"disconnect"});
}

int main(int argc, char **argv)
{
    // The application configuration is selected before the QGuiApplication and any handler are
    // created.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    AudioHandlerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "audio_handler_test.moc"
