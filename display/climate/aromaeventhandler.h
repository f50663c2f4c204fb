// The cabin's scent dispenser: aroma during the session, customer choice,
// the spray cycle time it shares with the water mist, spray duration,
// supply, and the cabin aroma with its weekly schedule (kept as the text
// the schedule editor reads); history reset and one test cycle.
#pragma once

#include "abstracteventhandler.h"

class AromaEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(bool, aroma, setAroma, aromaChanged)
    CABIN_PROPERTY_RW(bool, selectable, setSelectable, selectableChanged)
    CABIN_NOTIFY(bool, selectableChanged, userEnabled)
    CABIN_VALUE_RW(float, cycleTime, setCycleTime, cycleTimeChanged)
    CABIN_VALUE(float, percentLeft, percentLeftChanged)
    CABIN_VALUE_RW(bool, cabinAroma, setCabinAroma, cabinAromaChanged)
    CABIN_VALUE_RW(uint, cabinAromaCycles, setCabinAromaCycles, cabinAromaCyclesChanged)
    CABIN_VALUE_RW(float, aromaDuration, setAromaDuration, aromaDurationChanged)
    CABIN_VALUE(uint, available, availableChanged)
    CABIN_PROPERTY_RW(QString, cabinSchedule, setCabinSchedule, cabinScheduleChanged)
    CABIN_NOTIFY(QString, cabinScheduleChanged, schedule)

public:
    static AromaEventHandler &instance();
    AromaEventHandler();
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    Q_INVOKABLE void resetHistory();
    Q_INVOKABLE void startTestCycle();
};
