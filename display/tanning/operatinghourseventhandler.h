// The cabin's operating hours, tube and face-tanner hours and session count
// for the service menu; centrald counts seconds, the display shows hours.
#pragma once

#include "abstracteventhandler.h"

class OperatingHoursEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE(uint, totalHours, totalHoursChanged)
    CABIN_VALUE_RW(uint, tubeHours, setTubeHours, tubeHoursChanged)
    CABIN_VALUE_RW(uint, faceTubeHours, setFaceTubeHours, faceTubeHoursChanged)
    CABIN_VALUE(uint, tanningCount, tanningCountChanged)

public:
    static OperatingHoursEventHandler &instance();
    OperatingHoursEventHandler();

    Q_INVOKABLE void refresh(uint32_t stateval_id) override;

private:
    // Sends hours as seconds, unless they equal the stored non-zero hours:
    // a reset to 0 always goes out.
    void writeHours(uint16_t id, uint hours, uint stored, const char *failureText);
};
