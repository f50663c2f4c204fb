/*
 * Presents centrald's operating-time counters as whole hours and writes hours set in the service
 * menu back as seconds. Three table rows turn seconds into hours through hours(), and the tanning
 * count is taken as it is. Both setters go through writeHours.
 */
#include "operatinghourseventhandler.h"

namespace {

using H = OperatingHoursEventHandler;

constexpr int64_t SECONDS_PER_HOUR = 3600;

uint hours(int64_t seconds)
{
    // Truncates: 7199 s gives 1 hour.
    return static_cast<uint>(seconds / SECONDS_PER_HOUR);
}

}  // namespace

OperatingHoursEventHandler &OperatingHoursEventHandler::instance()
{
    static auto *handler = new OperatingHoursEventHandler;  // never deleted
    return *handler;
}

OperatingHoursEventHandler::OperatingHoursEventHandler()
    : AbstractEventHandler(QStringLiteral("operatingHoursHandler"))
{
    setTable({
        derived<int64_t>(SV_TOTAL_OPERATING_TIME, "Failed to get total hours",
                         to<int64_t>(&H::m_totalHours, &H::totalHoursChanged, hours)),
        derived<int64_t>(SV_TUBE_OPERATING_TIME, "Failed to get tube hours",
                         to<int64_t>(&H::m_tubeHours, &H::tubeHoursChanged, hours)),
        derived<int64_t>(SV_FACE_TUBE_OPERATING_TIME, "Failed to get face tube hours",
                         to<int64_t>(&H::m_faceTubeHours, &H::faceTubeHoursChanged, hours)),
        value(SV_TANNING_COUNT, &H::m_tanningCount, &H::tanningCountChanged, "Failed to get tanning count"),
    });
    refresh(0);
}

void OperatingHoursEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void OperatingHoursEventHandler::writeHours(uint16_t id, uint hours, uint stored, const char *failureText)
{
    // With 120 stored, writing 120 sends nothing, while writing 0 always sends 0 s.
    if (hours != 0 && hours == stored)
        return;
    // Widened to 64 bits before multiplying so that large hour values cannot overflow. For
    // example, 5 hours go out as 18000 s.
    write(id, static_cast<uint64_t>(hours) * SECONDS_PER_HOUR, failureText);
}

void OperatingHoursEventHandler::setTubeHours(uint value)
{
    writeHours(SV_TUBE_OPERATING_TIME, value, m_tubeHours,
               QT_TRANSLATE_NOOP("OperatingHoursEventHandler", "Failed to set tube usage time"));
}

void OperatingHoursEventHandler::setFaceTubeHours(uint value)
{
    writeHours(SV_FACE_TUBE_OPERATING_TIME, value, m_faceTubeHours,
               QT_TRANSLATE_NOOP("OperatingHoursEventHandler", "Failed to set face tube usage time"));
}
