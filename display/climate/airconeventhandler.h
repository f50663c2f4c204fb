// The cabin's air conditioning: switched on, choosable by the customer, the
// condensate level switch and whether one is fitted.
#pragma once

#include "abstracteventhandler.h"

class AirconEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(bool, aircon, setAircon, airconChanged)
    CABIN_VALUE_RW(bool, selectable, setSelectable, selectableChanged)
    CABIN_PROPERTY(bool, condensateLevel, condensateLevelChanged)
    CABIN_NOTIFY(bool, condensateLevelChanged, tankFull)
    CABIN_VALUE(uint, available, availableChanged)

public:
    static AirconEventHandler &instance();
    AirconEventHandler();
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
};
