// What the UV lamps (and, on the red-light cabins, the red-light and infrared
// lamps) are set to for the running or next session, and the equipment that
// decides which of these the pages offer.
#pragma once

#include "abstracteventhandler.h"

// Exposes lamp settings to QML as properties. The cpp's table fills the m_ members that the
// CABIN_VALUE and CABIN_PROPERTY macros stand for, and the _RW forms name the setters that write
// back. The red-light properties, their setters, readHeadlightAvailable and the RED_ codes exist
// only when CABIN_RED_LIGHT is defined, so any QML that uses them depends on that build.
class SunshineEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(uint, intensity, setIntensity, intensityChanged)
    CABIN_VALUE(uint, prevUvIntensity, prevUvIntensityChanged)
    Q_PROPERTY(uint boosterLevelMax MEMBER boosterLevelMax CONSTANT)
    Q_PROPERTY(uint INTENSITY_UNDEFINED MEMBER INTENSITY_UNDEFINED CONSTANT)
    Q_PROPERTY(uint INTENSITY_SENSITIVE MEMBER INTENSITY_SENSITIVE CONSTANT)
    Q_PROPERTY(uint INTENSITY_MEDIUM MEMBER INTENSITY_MEDIUM CONSTANT)
    Q_PROPERTY(uint INTENSITY_INTENSIVE MEMBER INTENSITY_INTENSIVE CONSTANT)
    Q_PROPERTY(uint INTENSITY_DYNAMIC MEMBER INTENSITY_DYNAMIC CONSTANT)
    Q_PROPERTY(uint INTENSITY_ESSENTIAL MEMBER INTENSITY_ESSENTIAL CONSTANT)
    Q_PROPERTY(uint INTENSITY_CONTROLLED MEMBER INTENSITY_CONTROLLED CONSTANT)
    Q_PROPERTY(uint INTENSITY_ENERGIZING MEMBER INTENSITY_ENERGIZING CONSTANT)
    Q_PROPERTY(uint INTENSITY_BEAUTY MEMBER INTENSITY_BEAUTY CONSTANT)
    Q_PROPERTY(uint INTENSITY_MIRADEL MEMBER INTENSITY_MIRADEL CONSTANT)
    CABIN_VALUE_RW(uint, boosterLevel, setBoosterLevel, boosterLevelChanged)
    CABIN_VALUE_RW(uint, boosterLevelFace, setBoosterLevelFace, boosterLevelFaceChanged)
    CABIN_VALUE_RW(uint, faceLevel, setFaceLevel, faceLevelChanged)
    CABIN_VALUE_RW(uint, bodyLevel, setBodyLevel, bodyLevelChanged)
    CABIN_VALUE_RW(float, uvAdjustment, setUvAdjustment, uvAdjustmentChanged)
    CABIN_VALUE(uint, gmAvailable, gmAvailableChanged)
    CABIN_VALUE(uint, faceLevelMax, faceLevelMaxChanged)
    CABIN_VALUE(bool, daliTubesAvailable, daliTubesAvailableChanged)
    CABIN_VALUE(bool, daliFTAvailable, daliFTAvailableChanged)
#ifdef CABIN_RED_LIGHT
    // The red-light values; their signals keep an order of their own.
    CABIN_PROPERTY(bool, redEUFrontend, redEUFrontendChanged)
    CABIN_PROPERTY(bool, redHeadlightAvailable, redHeadlightAvailableChanged)
    CABIN_PROPERTY_RW(bool, redHeadlightSelectable, setRedHeadlightSelectable, redHeadlightSelectableChanged)
    CABIN_PROPERTY_RW(bool, redHeadlight, setRedHeadlight, redHeadlightChanged)
    CABIN_PROPERTY_RW(uint, redPerformance, setRedPerformance, redPerformanceChanged)
    CABIN_PROPERTY_RW(uint, faceRedIntensity, setFaceRedIntensity, faceRedIntensityChanged)
    CABIN_PROPERTY(uint, faceRedIntensityMax, faceRedIntensityMaxChanged)
    CABIN_PROPERTY_RW(uint, faceWarmthIntensity, setFaceWarmthIntensity, faceWarmthIntensityChanged)
    CABIN_PROPERTY(uint, faceWarmthIntensityMax, faceWarmthIntensityMaxChanged)
    CABIN_PROPERTY_RW(uint, bodyRedIntensity, setBodyRedIntensity, bodyRedIntensityChanged)
    CABIN_PROPERTY(uint, bodyRedIntensityMax, bodyRedIntensityMaxChanged)
    CABIN_PROPERTY_RW(uint, bodyWarmthIntensity, setBodyWarmthIntensity, bodyWarmthIntensityChanged)
    CABIN_PROPERTY(uint, bodyWarmthIntensityMax, bodyWarmthIntensityMaxChanged)
    Q_PROPERTY(uint RED_UNDEFINED MEMBER RED_UNDEFINED CONSTANT)
    Q_PROPERTY(uint RED_ANTIAGING MEMBER RED_ANTIAGING CONSTANT)
    Q_PROPERTY(uint RED_BEAUTY MEMBER RED_BEAUTY CONSTANT)
    Q_PROPERTY(uint RED_PAINRELIEF MEMBER RED_PAINRELIEF CONSTANT)
    Q_PROPERTY(uint RED_ENERGIZING MEMBER RED_ENERGIZING CONSTANT)
    Q_PROPERTY(uint RED_SLIMMING MEMBER RED_SLIMMING CONSTANT)
    Q_PROPERTY(uint RED_RECOVERY MEMBER RED_RECOVERY CONSTANT)

    CABIN_NOTIFY(bool, redHeadlightAvailableChanged, redHeadlightAvailable)
    CABIN_NOTIFY(bool, redHeadlightSelectableChanged, redHeadlightSelectable)
    CABIN_NOTIFY(bool, redHeadlightChanged, redHeadlight)
    CABIN_NOTIFY(bool, redEUFrontendChanged, redEUFrontend)
    CABIN_NOTIFY(uint, redPerformanceChanged, redPerformance)
    CABIN_NOTIFY(uint, faceRedIntensityChanged, faceRedIntensity)
    CABIN_NOTIFY(uint, faceRedIntensityMaxChanged, faceRedIntensityMax)
    CABIN_NOTIFY(uint, faceWarmthIntensityChanged, faceWarmthIntensity)
    CABIN_NOTIFY(uint, faceWarmthIntensityMaxChanged, faceWarmthIntensityMax)
    CABIN_NOTIFY(uint, bodyRedIntensityChanged, bodyRedIntensity)
    CABIN_NOTIFY(uint, bodyRedIntensityMaxChanged, bodyRedIntensityMax)
    CABIN_NOTIFY(uint, bodyWarmthIntensityChanged, bodyWarmthIntensity)
    CABIN_NOTIFY(uint, bodyWarmthIntensityMaxChanged, bodyWarmthIntensityMax)
#endif

public:
    // Returns the handler created on the first call; C++ callers share that single object through
    // this method.
    static SunshineEventHandler &instance();
    // The constructor builds the stateval table and runs one refresh before it returns, so a
    // handler is filled as soon as it is constructed.
    SunshineEventHandler();

    // Q_INVOKABLE lets QML call refresh with a stateval id as well. Both QML and C++ callers reach
    // the same refreshTable path.
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;

private:
#ifdef CABIN_RED_LIGHT
    // The headlight can be offered only on a cabin that has one (302 = 2).
    bool readHeadlightAvailable(Pass &pass);
#endif

    // This is the booster's top level, read by QML as a constant. setBoosterLevel does not clamp
    // to it, so a larger value is still sent as given.
    const uint boosterLevelMax = 3;
    // Named intensity codes for QML, with 0 meaning undefined. As const members behind CONSTANT
    // properties, they cannot change at run time and never notify. setIntensity accepts any uint,
    // not only these codes.
    const uint INTENSITY_UNDEFINED = 0;
    const uint INTENSITY_SENSITIVE = 1;
    const uint INTENSITY_MEDIUM = 2;
    const uint INTENSITY_INTENSIVE = 3;
    const uint INTENSITY_DYNAMIC = 4;
    const uint INTENSITY_ESSENTIAL = 5;
    const uint INTENSITY_CONTROLLED = 6;
    const uint INTENSITY_ENERGIZING = 7;
    const uint INTENSITY_BEAUTY = 8;
    const uint INTENSITY_MIRADEL = 9;
#ifdef CABIN_RED_LIGHT
    // Named red-light programme codes for QML, with 0 meaning undefined; they exist only under
    // CABIN_RED_LIGHT. Like the intensity codes they are constant, and setRedPerformance sends any
    // uint it gets, not only these.
    const uint RED_UNDEFINED = 0;
    const uint RED_ANTIAGING = 1;
    const uint RED_BEAUTY = 2;
    const uint RED_PAINRELIEF = 3;
    const uint RED_ENERGIZING = 4;
    const uint RED_SLIMMING = 5;
    const uint RED_RECOVERY = 6;
#endif
};
