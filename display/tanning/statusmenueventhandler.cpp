/*
 * Feeds the service pages with the water level, tube and filter times, and the system and user
 * logs. Time rows turn centrald's seconds into hours, or into a due flag for the filter. The two
 * log rows both run readLog, which reads a record count and then a bounded buffer of records. It
 * then stages the line count and the JSON lines into the pass.
 */
#include "statusmenueventhandler.h"

#include <cstdio>

#include "boundedbuffer.h"
#include "logrecords.h"

namespace {

using H = StatusMenuEventHandler;

constexpr int64_t SECONDS_PER_HOUR = 3600;
// More than 365 days of filter operation: the filter is due.
constexpr int64_t FILTER_DUE_SECONDS = 31536000;

uint hours(int64_t seconds)
{
    return static_cast<uint>(seconds / SECONDS_PER_HOUR);
}

}  // namespace

StatusMenuEventHandler &StatusMenuEventHandler::instance()
{
    static auto *handler = new StatusMenuEventHandler;  // never deleted
    return *handler;
}

StatusMenuEventHandler::StatusMenuEventHandler() : AbstractEventHandler(QStringLiteral("statusMenuHandler"))
{
    // The filter row gives a flag, not hours: 31536000 s is not due, while 31536001 s is.
    setTable({
        value(SV_AQUA_LEVEL_OK, &H::m_aquaLevelLow, &H::aquaLevelLowChanged, "Failed to get aqua level"),
        derived<int64_t>(SV_TUBE_OPERATING_TIME, "Failed to get tube operation time",
                         to<int64_t>(&H::m_tubeHours, &H::tubeHoursChanged, hours)),
        derived<int64_t>(SV_FACE_TUBE_OPERATING_TIME, "Failed to get face tube operation time",
                         to<int64_t>(&H::m_faceHours, &H::faceHoursChanged, hours)),
        derived<int64_t>(SV_AIR_FILTER_OPERATING_TIME, "Failed to get air filter operation time",
                         to<int64_t>(&H::m_filterLevel, &H::filterLevelChanged,
                                     [](int64_t seconds) { return seconds > FILTER_DUE_SECONDS; })),
        derived<int64_t>(SV_SHOULDER_TUBE_OPERATING_TIME, "Failed to get shoulder tubes operation time",
                         to<int64_t>(&H::m_shoulderHours, &H::shoulderHoursChanged, hours)),
        // The records (398, 402) are read only for a count above 0; a failed
        // records read ends the pass.
        computed<H>({SV_SYSLOG_COUNT}, {SV_SYSLOG_COUNT}, &H::readSyslog).endingPass(),
        computed<H>({SV_USERLOG_COUNT}, {SV_USERLOG_COUNT}, &H::readUserlog).endingPass(),
    });
    refresh(0);
}

void StatusMenuEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

bool StatusMenuEventHandler::readSyslog(Pass &pass)
{
    // Member pointers in Log let the one readLog serve both logs.
    return readLog(pass, {SV_SYSLOG_COUNT, SV_SYSLOG_MESSAGES, "Failed to get syslog count",
                          "Failed to get syslog messages", &H::m_syslogCount, &H::m_syslogJsons,
                          &H::syslogCountChanged, &H::syslogJsonsChanged});
}

bool StatusMenuEventHandler::readUserlog(Pass &pass)
{
    return readLog(pass, {SV_USERLOG_COUNT, SV_USERLOG_MESSAGES, "Failed to get user log count",
                          "Failed to get user log messages", &H::m_userlogCount, &H::m_userlogJsons,
                          &H::userlogCountChanged, &H::userlogJsonsChanged});
}

bool StatusMenuEventHandler::readLog(Pass &pass, const Log &log)
{
    uint32_t announced = 0;
    if (!read(log.countId, &announced)) {
        // A failed count read stages nothing and returns true, so the log's count and lines keep
        // their values while the pass goes on.
        fprintf(stderr, "%s\n", log.countFailure);
        return true;
    }
    QStringList lines;
    // For a count of 0 no buffer is read, and an empty list with a count of 0 is staged.
    if (announced > 0) {
        // The count comes from centrald: the buffer is sized by its bound.
        QByteArray received;
        // The limit is at most 8192 × 256 = 2097152 bytes, so the cast to int cannot overflow.
        if (!readBufferUpTo(log.messagesId, static_cast<int>(logRecordsToRead(announced)) * LOG_RECORD_SIZE,
                            &received)) {
            fputs(log.messagesFailure, stderr);
            return false;
        }
        lines = logLines(received, announced);
    }
    // The count staged is the number of lines actually built, not the announced one: 10 announced
    // with 3 whole records received gives 3.
    stage(pass, log.count, log.countChanged, static_cast<uint>(lines.size()));
    stage(pass, log.lines, log.linesChanged, lines);
    return true;
}

void StatusMenuEventHandler::refreshSyslog()
{
    trigger(SV_SYSLOG_REFRESH, QT_TRANSLATE_NOOP("StatusMenuEventHandler", "Failed to refresh syslog messages"));
}

void StatusMenuEventHandler::refreshUserlog()
{
    trigger(SV_USERLOG_REFRESH, QT_TRANSLATE_NOOP("StatusMenuEventHandler", "Failed to refresh userlog messages"));
}
