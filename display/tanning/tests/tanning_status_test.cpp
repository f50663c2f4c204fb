// The status and operating-hours handlers over the stand-in: hours from
// seconds, the filter flag, the logs as JSON lines (records taken within
// their 256 bytes, counts from centrald bounded, failures), the hours setter.
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include "areatest.h"
#include "coretest.h"
#include "logrecords.h"
#include "operatinghourseventhandler.h"
#include "statusmenueventhandler.h"

namespace {

struct Record {
    quint8 level;
    qint64 time;
    QByteArray text;  // up to 240 bytes; 240 leaves no NUL in the record
};

// Builds a zero-filled buffer of LOG_RECORD_SIZE bytes per entry. Record i starts at i *
// LOG_RECORD_SIZE, with its level, little-endian time and text at their offsets. The zero fill
// gives every shorter text its terminating NUL.
std::vector<uint8_t> records(const std::vector<Record> &list)
{
    std::vector<uint8_t> bytes(list.size() * LOG_RECORD_SIZE, 0);
    for (size_t i = 0; i < list.size(); i++) {
        uint8_t *record = bytes.data() + i * LOG_RECORD_SIZE;
        record[LOG_LEVEL_OFFSET] = list[i].level;
        qToLittleEndian<qint64>(list[i].time, record + LOG_TIME_OFFSET);
        // Copies exactly text.size() bytes and no terminator, so a text must not be longer than
        // LOG_TEXT_SIZE or it runs into the next record.
        memcpy(record + LOG_TEXT_OFFSET, list[i].text.constData(), size_t(list[i].text.size()));
    }
    return bytes;
}

// Any parse error gives an empty object, so a malformed line fails the later key and value
// comparisons instead of stopping the run.
QJsonObject parsed(const QString &line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

}  // namespace

// Both handlers are process-wide singletons whose values carry over from one test function to the
// next, so each test sets up the logs and times it reads itself.
class TanningStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every test function and data row, so a fault injected by one test cannot affect
    // the next.
    void init() { sim_clear_faults(m_standIn.sim()); }
    void statusMetaObject();
    void operatingHoursMetaObject();
    void hours_data();
    void hours();
    void userLogLines();
    void logLevelsInEnglish();
    void recordsWithinTheirBytes_data();
    void recordsWithinTheirBytes();
    void emptyLog();
    void failedCountReadGoesOn();
    void failedRecordsReadEndsPass_data();
    void failedRecordsReadEndsPass();
    void refreshSyslogIdsOnly();
    void hoursSetter_data();
    void hoursSetter();

private:
    // Always the same instance, whichever test calls it.
    StatusMenuEventHandler &status() { return StatusMenuEventHandler::instance(); }
    OperatingHoursEventHandler &operating() { return OperatingHoursEventHandler::instance(); }
    // Announces count for the log named by countId and provides the records independently, so
    // tests can announce more or fewer records than are present.
    void setLog(uint16_t countId, uint32_t count, const std::vector<Record> &list);

    StandIn m_standIn;
    // Handed to the operating-hours handler in initTestCase and owned by the test object, so it
    // outlives every test function.
    QQmlEngine m_engine;
};

void TanningStatusTest::initTestCase()
{
    // Builds the status singleton before the first test function runs.
    status();
    // The engine is set once here, before any test uses the operating-hours handler.
    operating().setEngine(&m_engine);
}

void TanningStatusTest::setLog(uint16_t countId, uint32_t count, const std::vector<Record> &list)
{
    // Any id other than SV_SYSLOG_COUNT selects the user log's records buffer.
    const uint16_t messages = countId == SV_SYSLOG_COUNT ? SV_SYSLOG_MESSAGES : SV_USERLOG_MESSAGES;
    sim_set_buffer(m_standIn.sim(), messages, records(list), 0);
    sim_set_int(m_standIn.sim(), countId, count, 0);
}

void TanningStatusTest::statusMetaObject()
{
    const QMetaObject &meta = StatusMenuEventHandler::staticMetaObject;
    const QStringList properties = {
        "bool aquaLevelLow R aquaLevelLowChanged(aquaLevelLow)",
        "uint tubeHours R tubeHoursChanged(tubeHours)",
        "uint faceHours R faceHoursChanged(faceTubeHours)",
        "bool filterLevel R filterLevelChanged(filterLevel)",
        "uint shoulderHours R shoulderHoursChanged(shoulderHours)",
        "uint syslogCount R syslogCountChanged(syslogCount)",
        "QStringList syslogJsons R syslogJsonsChanged(syslogJsons)",
        "uint userlogCount R userlogCountChanged(userlogCount)",
        "QStringList userlogJsons R userlogJsonsChanged(userlogJsons)",
    };
    // Each row reads as type, name, access (R or RW) and notify signal with its argument; the list
    // gives the expected invokable methods.
    compareMetaObjectRows(meta, properties, {"refresh", "refreshSyslog", "refreshUserlog"});
}

void TanningStatusTest::operatingHoursMetaObject()
{
    const QMetaObject &meta = OperatingHoursEventHandler::staticMetaObject;
    const QStringList properties = {
        "uint totalHours R totalHoursChanged(totalHours)",
        "uint tubeHours RW tubeHoursChanged(tubeHours)",
        "uint faceTubeHours RW faceTubeHoursChanged(faceTubeHours)",
        "uint tanningCount R tanningCountChanged(tanningCount)",
    };
    compareMetaObjectRows(meta, properties, {"refresh"});
}

void TanningStatusTest::hours_data()
{
    // Hours are truncated: 7199 / 3600 = 1.99 gives 1. 31536000 seconds are exactly 365 * 24 =
    // 8760 hours and leave the filter not due, while one second more makes it due with the same
    // hours.
    QTest::addColumn<qlonglong>("seconds");
    QTest::addColumn<uint>("hours");
    QTest::addColumn<bool>("filterDue");
    QTest::newRow("0") << 0ll << 0u << false;
    QTest::newRow("3599") << 3599ll << 0u << false;
    QTest::newRow("7199") << 7199ll << 1u << false;
    QTest::newRow("7200") << 7200ll << 2u << false;
    QTest::newRow("365 days") << 31536000ll << 8760u << false;
    QTest::newRow("365 days and a second") << 31536001ll << 8760u << true;
}

// Whole hours of the 64-bit seconds in both handlers; the filter is due
// after more than 365 days.
void TanningStatusTest::hours()
{
    QFETCH(qlonglong, seconds);
    QFETCH(uint, hours);
    QFETCH(bool, filterDue);
    Sim *sim = m_standIn.sim();
    // The same seconds go into all five operating times, the air filter's included, so one row
    // checks every derived property.
    for (uint16_t id : {SV_TOTAL_OPERATING_TIME, SV_TUBE_OPERATING_TIME, SV_FACE_TUBE_OPERATING_TIME,
                        SV_SHOULDER_TUBE_OPERATING_TIME, SV_AIR_FILTER_OPERATING_TIME})
        sim_set_long(sim, id, uint64_t(seconds), 0);
    // Refreshing with 0 reads every id, as the later tests show with both logs read in one pass.
    status().refresh(0);
    operating().refresh(0);
    QCOMPARE(status().tubeHours(), hours);
    QCOMPARE(status().faceHours(), hours);
    QCOMPARE(status().shoulderHours(), hours);
    QCOMPARE(status().filterLevel(), filterDue);
    QCOMPARE(operating().totalHours(), hours);
    QCOMPARE(operating().tubeHours(), hours);
    QCOMPARE(operating().faceTubeHours(), hours);
}

void TanningStatusTest::userLogLines()
{
    // The time is built in local time, so the expected date string holds in any time zone.
    const qint64 time = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).toSecsSinceEpoch();
    // The texts carry a quote, a %1, a newline and a backslash. The JSON must escape these, and %1
    // must not be substituted. Level 7 has no name of its own and shows as the catch-all.
    setLog(SV_USERLOG_COUNT, 3,
           {{1, time, "Sitzung \"Abend\" beendet"}, {3, time, "100%1 erreicht"}, {7, time, "Zeile\nzwei\\"}});
    // Exactly one emission of each signal is expected per refresh.
    QSignalSpy count(&status(), &StatusMenuEventHandler::userlogCountChanged);
    QSignalSpy lines(&status(), &StatusMenuEventHandler::userlogJsonsChanged);
    status().refresh(SV_USERLOG_COUNT);
    QCOMPARE(count.count(), 1);
    QCOMPARE(lines.count(), 1);
    QCOMPARE(status().userlogCount(), 3u);
    const QStringList jsons = status().userlogJsons();
    QCOMPARE(jsons.size(), 3);
    // The exact string also fixes the key order and the dd.MM.yy hh:mm:ss date format, not just
    // the parsed values.
    QCOMPARE(jsons[0],
             QStringLiteral("{\"date\":\"05.03.24 14:07:09\",\"level\":\"Info\",\"msg\":\"Sitzung \\\"Abend\\\" beendet\"}"));
    const QStringList levels = {"Info", "Fehler", "Sonstige"};
    const QStringList messages = {"Sitzung \"Abend\" beendet", "100%1 erreicht", "Zeile\nzwei\\"};
    for (int i = 0; i < 3; i++) {
        const QJsonObject line = parsed(jsons[i]);
        QCOMPARE(line.keys(), QStringList({"date", "level", "msg"}));
        QCOMPARE(line.value("level").toString(), levels[i]);
        QCOMPARE(line.value("msg").toString(), messages[i]);
    }
    // The system log is its own.
    QCOMPARE(status().syslogJsons().size(), int(status().syslogCount()));
}

void TanningStatusTest::logLevelsInEnglish()
{
    setLog(SV_SYSLOG_COUNT, 5, {{1, 0, "a"}, {2, 0, "b"}, {3, 0, "c"}, {4, 0, "d"}, {0, 0, "e"}});
    QTranslator english;
    // Levels 1 to 4 and 0 must map to the English names, 0 to the catch-all. The translator is
    // removed right after the refresh, so the level names are translated at refresh time and kept
    // in the list.
    QVERIFY(english.load(QStringLiteral(CABIN_QM_DIR "/Korvel_en.qm")));
    QCoreApplication::installTranslator(&english);
    status().refresh(SV_SYSLOG_COUNT);
    QCoreApplication::removeTranslator(&english);
    QStringList levels;
    for (const QString &line : status().syslogJsons())
        levels << parsed(line).value("level").toString();
    QCOMPARE(levels, QStringList({"Info", "Warning", "Error", "Debug", "Miscellaneous"}));
}

void TanningStatusTest::recordsWithinTheirBytes_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("lines");
    // Lines are the smallest of the announced count, the whole records present and
    // LOG_MAX_RECORDS. For example, 5 announced with 3 present gives 3, 2 announced with 3 present
    // gives 2, and a 4000000000 count still gives the 3 present.
    QTest::newRow("count as present") << 3u << 3 << 3;
    QTest::newRow("fewer present than announced") << 5u << 3 << 3;
    QTest::newRow("more present than announced") << 2u << 3 << 2;
    QTest::newRow("wild count") << 4000000000u << 3 << 3;
    QTest::newRow("count beyond the bound") << LOG_MAX_RECORDS + 1 << int(LOG_MAX_RECORDS) + 1
                                            << int(LOG_MAX_RECORDS);
}

// Whole records only, never more than announced nor than the bound; a text
// without NUL ends with its 240-byte field.
void TanningStatusTest::recordsWithinTheirBytes()
{
    QFETCH(uint, count);
    QFETCH(int, present);
    QFETCH(int, lines);
    // Every record but the first fills its text field with no NUL at all.
    std::vector<Record> list(size_t(present), Record{2, 0, QByteArray(LOG_TEXT_SIZE, 'x')});
    list[0].text = "kurz";
    setLog(SV_SYSLOG_COUNT, count, list);
    status().refresh(SV_SYSLOG_COUNT);
    QCOMPARE(status().syslogCount(), uint(lines));
    QCOMPARE(status().syslogJsons().size(), lines);
    QCOMPARE(parsed(status().syslogJsons()[0]).value("msg").toString(), QStringLiteral("kurz"));
    // The second record's message must be exactly LOG_TEXT_SIZE characters, so reading stops at
    // the end of the text field and never runs into the following bytes.
    QCOMPARE(parsed(status().syslogJsons()[1]).value("msg").toString(), QString(LOG_TEXT_SIZE, 'x'));
}

void TanningStatusTest::emptyLog()
{
    setLog(SV_SYSLOG_COUNT, 2, {{1, 0, "a"}, {1, 0, "b"}});
    status().refresh(SV_SYSLOG_COUNT);
    QCOMPARE(status().syslogCount(), 2u);
    setLog(SV_SYSLOG_COUNT, 0, {});
    QSignalSpy count(&status(), &StatusMenuEventHandler::syslogCountChanged);
    QSignalSpy lines(&status(), &StatusMenuEventHandler::syslogJsonsChanged);
    // Clears the journal so only this refresh's reads are compared.
    sim_journal_clear(m_standIn.sim());
    status().refresh(SV_SYSLOG_COUNT);
    // With a zero count only the count read is made, and no records read follows.
    QCOMPARE(journalReads(sim_journal(m_standIn.sim())), QStringList({"20 397"}));
    QCOMPARE(count.count(), 1);
    QCOMPARE(lines.count(), 1);
    QCOMPARE(status().syslogCount(), 0u);
    QCOMPARE(status().syslogJsons(), QStringList());
}

void TanningStatusTest::failedCountReadGoesOn()
{
    setLog(SV_SYSLOG_COUNT, 1, {{1, 0, "alt"}});
    setLog(SV_USERLOG_COUNT, 1, {{1, 0, "neu"}});
    status().refresh(0);
    setLog(SV_SYSLOG_COUNT, 2, {{1, 0, "a"}, {1, 0, "b"}});
    // Only the system log's count read fails, and its records read is never reached.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_INT, SV_SYSLOG_COUNT});
    QSignalSpy syslog(&status(), &StatusMenuEventHandler::syslogJsonsChanged);
    QSignalSpy userlog(&status(), &StatusMenuEventHandler::userlogJsonsChanged);
    OutputCapture capture(STDERR_FILENO);
    status().refresh(0);
    QVERIFY2(capture.text().contains(QStringLiteral("Failed to get syslog count\n")), qPrintable(capture.text()));
    QCOMPARE(syslog.count(), 0);
    // The previous count and list stay, and no syslog signal fires.
    QCOMPARE(status().syslogCount(), 1u);
    // The user log is still read. Its signal fires although its content is the same as before, so
    // a successful read emits even when nothing changed.
    QCOMPARE(userlog.count(), 1);
}

void TanningStatusTest::failedRecordsReadEndsPass_data()
{
    QTest::addColumn<uint>("countId");
    QTest::addColumn<uint>("messagesId");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("line");
    // Columns: count id, records id, the property prefix and the exact expected stderr text.
    QTest::newRow("system log") << 397u << 398u << "syslog" << "Failed to get syslog messages";
    QTest::newRow("user log") << 401u << 402u << "userlog" << "Failed to get user log messages";
}

// A failed records read prints its line without a newline, keeps count and
// list and ends the pass: the system log's failure leaves the user log unread.
void TanningStatusTest::failedRecordsReadEndsPass()
{
    QFETCH(uint, countId);
    QFETCH(uint, messagesId);
    QFETCH(QString, log);
    QFETCH(QString, line);
    // An empty system log lets the user-log row get past the system log with a count read only.
    setLog(SV_SYSLOG_COUNT, 0, {});
    setLog(uint16_t(countId), 1, {{1, 0, "alt"}});
    status().refresh(countId);
    setLog(uint16_t(countId), 2, {{1, 0, "a"}, {1, 0, "b"}});
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_BUFFER, int(messagesId)});
    sim_journal_clear(m_standIn.sim());
    OutputCapture capture(STDERR_FILENO);
    status().refresh(0);
    // Compared whole, so the failure line has no trailing newline.
    QCOMPARE(capture.text(), line);
    // Builds the property name from the prefix, such as syslogCount or userlogJsons.
    QCOMPARE(status().property(qPrintable(log + "Count")).toUInt(), 1u);
    QCOMPARE(parsed(status().property(qPrintable(log + "Jsons")).toStringList().value(0)).value("msg").toString(),
             QStringLiteral("alt"));
    const QStringList reads = journalReads(sim_journal(m_standIn.sim()));
    // The journal ends with this log's count read followed by the failed records read. For the
    // system log, nothing after it means the user log was never read.
    QCOMPARE(reads.mid(reads.size() - 2), QStringList({QStringLiteral("20 %1").arg(countId),
                                                       QStringLiteral("32 %1").arg(messagesId)}));
}

void TanningStatusTest::refreshSyslogIdsOnly()
{
    setLog(SV_SYSLOG_COUNT, 1, {{1, 0, "a"}});
    sim_journal_clear(m_standIn.sim());
    // Refreshing with a records id reads nothing. Only the count id starts a log read.
    status().refresh(SV_SYSLOG_MESSAGES);
    status().refresh(SV_USERLOG_MESSAGES);
    QCOMPARE(sim_journal(m_standIn.sim()).size(), size_t(0));
    status().refresh(SV_SYSLOG_COUNT);
    QCOMPARE(journalReads(sim_journal(m_standIn.sim())), QStringList({"20 397", "32 398"}));
}

void TanningStatusTest::hoursSetter_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<uint>("stored");
    QTest::addColumn<uint>("written");
    QTest::addColumn<QString>("sent");
    // Hours go out as hours * 3600 seconds: 3 gives 10800, and 4000000 gives 14400000000, more
    // than 32 bits hold. Writing the stored non-zero hours again sends nothing, while 0 is sent
    // even when 0 is stored.
    QTest::newRow("tube 5 while 5") << "tubeHours" << 5u << 5u << "";
    QTest::newRow("tube 0 while 0") << "tubeHours" << 0u << 0u << "0";
    QTest::newRow("tube 0 while 5") << "tubeHours" << 5u << 0u << "0";
    QTest::newRow("tube 3 while 5") << "tubeHours" << 5u << 3u << "10800";
    QTest::newRow("tube beyond 32-bit seconds") << "tubeHours" << 0u << 4000000u << "14400000000";
    QTest::newRow("face 2 while 2") << "faceTubeHours" << 2u << 2u << "";
    QTest::newRow("face 0 while 0") << "faceTubeHours" << 0u << 0u << "0";
}

// Hours go out as seconds, except the stored non-zero hours again.
void TanningStatusTest::hoursSetter()
{
    QFETCH(QString, property);
    QFETCH(uint, stored);
    QFETCH(uint, written);
    QFETCH(QString, sent);
    const uint16_t id = property == "tubeHours" ? SV_TUBE_OPERATING_TIME : SV_FACE_TUBE_OPERATING_TIME;
    // Seeds the stored hours as seconds and refreshes, so the handler holds them before the setter
    // runs.
    sim_set_long(m_standIn.sim(), id, uint64_t(stored) * 3600, 0);
    operating().refresh(id);
    sim_journal_clear(m_standIn.sim());
    // setProperty returns true only for a property that accepts the write, here the two RW rows.
    QVERIFY(operating().setProperty(qPrintable(property), written));
    const std::vector<SimRequest> writes = m_standIn.requests(IPC_CMD_SET_LONG, id);
    QCOMPARE(writes.size(), size_t(sent.isEmpty() ? 0 : 1));
    if (!sent.isEmpty())
        QCOMPARE(QString::fromStdString(writes[0].value), sent);
    // Nothing changes locally.
    QCOMPARE(operating().property(qPrintable(property)).toUInt(), stored);
}

int main(int argc, char **argv)
{
    // The configuration is selected before the application and the test object exist, and so
    // before any handler singleton is built.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    TanningStatusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tanning_status_test.moc"
