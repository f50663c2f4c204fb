// Buffer reads take the length centrald announces only up to the largest
// buffer the display reads: above it the read is refused (the row's failure
// line, the old value kept) and nothing of that size is allocated.
#include <QSignalSpy>
#include <QtTest>
#include <limits>

#include "boundedbuffer.h"
#include "client.h"
#include "coretest.h"

namespace {

// Handler with one table row: SV_PLAYLIST_MUSIC feeds m_bytes and emits bytesChanged. On a refused
// read, the row's text is what reaches stderr, as announcedLength checks, and m_bytes keeps its
// earlier value.
class BufferHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE(QByteArray, bytes, bytesChanged)

public:
    BufferHandler() : AbstractEventHandler(QStringLiteral("bufferHandler"))
    {
        setTable({value(SV_PLAYLIST_MUSIC, &BufferHandler::m_bytes, &BufferHandler::bytesChanged,
                        "Failed to get music playlist")});
    }
    void refresh(uint32_t stateval_id) override { refreshTable(stateval_id); }
};

// Makes a payload of exactly size bytes of 'x', so the received length can be compared with the
// announced one; size 0 gives an empty vector.
std::vector<uint8_t> filled(quint64 size)
{
    return std::vector<uint8_t>(size, 'x');
}

}  // namespace

class BufferReadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void announcedLength_data();
    void announcedLength();
    void readersNeverAboveTheCap_data();
    void readersNeverAboveTheCap();

private:
    StandIn m_standIn;
};

void BufferReadTest::init()
{
    sim_journal_clear(m_standIn.sim());
}

void BufferReadTest::announcedLength_data()
{
    QTest::addColumn<quint64>("length");
    QTest::addColumn<bool>("accepted");
    // The rows straddle BUFFER_MAX_BYTES: the cap itself is still read and one byte more is
    // refused. Length 0 is a valid, empty read.
    QTest::newRow("empty") << quint64(0) << true;
    QTest::newRow("short") << quint64(12) << true;
    QTest::newRow("at the cap") << BUFFER_MAX_BYTES << true;
    QTest::newRow("above the cap") << BUFFER_MAX_BYTES + 1 << false;
}

void BufferReadTest::announcedLength()
{
    QFETCH(quint64, length);
    QFETCH(bool, accepted);
    BufferHandler handler;
    // "old" is loaded first so that a refused read shows up as the old three bytes being kept, not
    // as an empty value.
    sim_set_buffer(m_standIn.sim(), SV_PLAYLIST_MUSIC, {'o', 'l', 'd'}, 0);
    handler.refresh(SV_PLAYLIST_MUSIC);
    QCOMPARE(handler.bytes(), QByteArray("old"));
    QSignalSpy spy(&handler, &BufferHandler::bytesChanged);
    sim_set_buffer(m_standIn.sim(), SV_PLAYLIST_MUSIC, filled(length), 0);
    // Clearing the journal after the setup refresh leaves only the requests of the refresh under
    // test.
    sim_journal_clear(m_standIn.sim());

    QString printed;
    {
        OutputCapture capture(STDERR_FILENO);
        handler.refresh(SV_PLAYLIST_MUSIC);
        printed = capture.text();
    }
    QCOMPARE(printed, accepted ? QString() : QStringLiteral("Failed to get music playlist\n"));
    QCOMPARE(spy.count(), accepted ? 1 : 0);
    QCOMPARE(quint64(handler.bytes().size()), accepted ? length : quint64(3));
    // A refused length is asked for and nothing more.
    const size_t requests = accepted && length > 0 ? 2 : 1;
    // Traced through the rows: length 12 and the cap give 2 requests, length 0 gives 1, and
    // BUFFER_MAX_BYTES + 1 gives 1.
    QCOMPARE(m_standIn.requests(IPC_CMD_GET_BUFFER, SV_PLAYLIST_MUSIC).size(), requests);
}

void BufferReadTest::readersNeverAboveTheCap_data()
{
    QTest::addColumn<bool>("bounded");
    QTest::newRow("bounded read") << true;
    QTest::newRow("read into room") << false;
}

void BufferReadTest::readersNeverAboveTheCap()
{
    QFETCH(bool, bounded);
    // Even a caller's bound above the cap gives at most the cap.
    sim_set_buffer(m_standIn.sim(), SV_PLAYLIST_MUSIC, filled(BUFFER_MAX_BYTES + 5), 0);
    QByteArray received;
    if (bounded)
        QCOMPARE(int(readBoundedBuffer(SV_PLAYLIST_MUSIC, std::numeric_limits<quint64>::max(), &received)),
                 int(BufferRead::Read));
    else
        QVERIFY(readBufferUpTo(SV_PLAYLIST_MUSIC, std::numeric_limits<int>::max(), &received));
    QCOMPARE(quint64(received.size()), BUFFER_MAX_BYTES);
}

QTEST_GUILESS_MAIN(BufferReadTest)
#include "core_buffer_read.moc"
