// The cabin's fans: the level of all fans, of the face, body and feet fans,
// the levels preselected for the next session, the fan configuration and
// the fan flags.
#pragma once

#include "abstracteventhandler.h"

// The fan handler, whose levels QML reads and writes as properties. available holds the
// SV_PILL_FAN_CONFIGURATION value and fanFlags holds SV_FAN_FLAGS; QML can only read both.
class AirEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_PROPERTY(uint, available, availableChanged)
    CABIN_PROPERTY_RW(uint, allLevel, setAllLevel, allLevelChanged)
    CABIN_PROPERTY_RW(uint, faceLevel, setFaceLevel, faceLevelChanged)
    CABIN_PROPERTY_RW(uint, bodyLevel, setBodyLevel, bodyLevelChanged)
    CABIN_PROPERTY_RW(uint, feetLevel, setFeetLevel, feetLevelChanged)
    CABIN_PROPERTY_RW(uint, faceLevelPresel, setFaceLevelPresel, faceLevelPreselChanged)
    CABIN_PROPERTY_RW(uint, bodyLevelPresel, setBodyLevelPresel, bodyLevelPreselChanged)
    CABIN_PROPERTY_RW(uint, feetLevelPresel, setFeetLevelPresel, feetLevelPreselChanged)
    CABIN_PROPERTY(uint, fanFlags, fanFlagsChanged)
    Q_PROPERTY(uint FANFLAG_NOFACE MEMBER FANFLAG_NOFACE CONSTANT)
    Q_PROPERTY(uint FEETFAN_CONFIG_FLAG MEMBER FEETFAN_CONFIG_FLAG CONSTANT)

    CABIN_NOTIFY(uint, allLevelChanged, level)
    CABIN_NOTIFY(uint, faceLevelChanged, level)
    CABIN_NOTIFY(uint, bodyLevelChanged, level)
    CABIN_NOTIFY(uint, feetLevelChanged, level)
    CABIN_NOTIFY(uint, faceLevelPreselChanged, level)
    CABIN_NOTIFY(uint, bodyLevelPreselChanged, level)
    CABIN_NOTIFY(uint, feetLevelPreselChanged, level)
    CABIN_NOTIFY(uint, availableChanged, available)
    CABIN_NOTIFY(uint, fanFlagsChanged, fanFlags)

public:
    static AirEventHandler &instance();
    AirEventHandler();
    // Invokable so QML can request a refresh; the constructor's own call passes 0.
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;

private:
    // Exposed to QML through the CONSTANT properties above, so panels read FEETFAN_CONFIG_FLAG as
    // 4 and FANFLAG_NOFACE as 1 by name. Being const, they never change after construction and
    // need no notify signal.
    const uint FEETFAN_CONFIG_FLAG = 4;
    const uint FANFLAG_NOFACE = 1;
};
