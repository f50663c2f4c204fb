// The cabin's cool water mist: level, customer choice, the spray cycle time
// it shares with the aroma dispenser, supply, test mode, the tank switch and
// the single spray cycle; test cycle, priming and history reset.
#pragma once

#include "abstracteventhandler.h"

class AquaEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(uint, aquaCool, setAquaCool, aquaCoolChanged)
    CABIN_PROPERTY_RW(bool, selectable, setSelectable, selectableChanged)
    CABIN_NOTIFY(bool, selectableChanged, userEnabled)
    CABIN_VALUE_RW(float, cycleTime, setCycleTime, cycleTimeChanged)
    CABIN_VALUE(float, percentLeft, percentLeftChanged)
    CABIN_VALUE_RW(bool, testMode, setTestMode, testModeChanged)
    CABIN_VALUE(uint, available, availableChanged)
    CABIN_VALUE(bool, aquaLevelOk, aquaLevelOkChanged)
    CABIN_VALUE_RW(bool, singleSprayCycle, setSingleSprayCycle, singleSprayCycleChanged)

public:
    static AquaEventHandler &instance();
    AquaEventHandler();
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    Q_INVOKABLE void startTestCycle();
    Q_INVOKABLE void startInitProcess();
    Q_INVOKABLE void resetHistory();
};
