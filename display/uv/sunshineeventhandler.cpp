/*
 * Keeps the UV, booster and (on red-light builds) red-light and infrared lamp values in step with
 * their statevals through one table built in the constructor. Each table entry pairs a stateval
 * with the member it fills, that member's change signal and the text for a failed read, and
 * refresh passes any id it gets straight to refreshTable, which works from that table. On
 * red-light builds two values are computed rather than copied: headlight availability is combined
 * from two statevals by readHeadlightAvailable, and the front-end flag is derived from the UV
 * code. The setters go the other way: each one writes a single stateval with a translatable
 * failure text, and none of them sets a member here.
 */
#include "sunshineeventhandler.h"

#include <cstdio>

namespace {

#ifdef CABIN_RED_LIGHT
// SV_PILL_ST_FLAG of a cabin with a red headlight.
constexpr uint32_t ST_FLAG_RED_HEADLIGHT = 2;
// SV_PILL_UV_CODE of the cabin with the reduced set of red-light programmes.
constexpr uint32_t UV_CODE_RED_EU = 11;
#endif

}  // namespace

SunshineEventHandler &SunshineEventHandler::instance()
{
    // The handler is created on the first call and never deleted, so it lasts until the program
    // ends and no destructor runs at exit; every caller of instance() gets this same object.
    static auto *handler = new SunshineEventHandler;
    return *handler;
}

SunshineEventHandler::SunshineEventHandler() : AbstractEventHandler(QStringLiteral("sunshineHandler"))
{
    using H = SunshineEventHandler;
    // In the red-light block, the derived entry turns the UV code into a bool. A code of
    // UV_CODE_RED_EU (11) gives redEUFrontend true, and any other code, such as 21, gives false.
    // The computed entry hands both the ST flag and the headlight-selectable stateval to
    // readHeadlightAvailable.
    setTable({
        value(SV_UV_INTENSITY, &H::m_intensity, &H::intensityChanged, "Failed to get uv performance intensity"),
        value(SV_UV_INTENSITY_PREVIOUS, &H::m_prevUvIntensity, &H::prevUvIntensityChanged,
              "Failed to get previous uv performance intensity"),
#ifdef CABIN_RED_LIGHT
        computed<H>({SV_PILL_ST_FLAG, SV_RED_HEADLIGHT_SELECTABLE}, {SV_PILL_ST_FLAG, SV_RED_HEADLIGHT_SELECTABLE},
                    &H::readHeadlightAvailable),
        derived<uint32_t>(SV_PILL_UV_CODE, "Failed to get red uvcode",
                          to<uint32_t>(&H::m_redEUFrontend, &H::redEUFrontendChanged,
                                       [](uint32_t code) { return code == UV_CODE_RED_EU; }, Emit::OnChange))
            .endingPass(),
        value(SV_RED_HEADLIGHT_SELECTABLE, &H::m_redHeadlightSelectable, &H::redHeadlightSelectableChanged,
              "Failed to get red headlight selectable setting"),
        value(SV_RED_HEADLIGHT, &H::m_redHeadlight, &H::redHeadlightChanged, "Failed to get red headlight setting"),
        value(SV_RED_PERFORMANCE, &H::m_redPerformance, &H::redPerformanceChanged,
              "Failed to get red light performance"),
        value(SV_FACE_RED_INTENSITY, &H::m_faceRedIntensity, &H::faceRedIntensityChanged,
              "Failed to get face red light intensity"),
        value(SV_FACE_WARMTH_INTENSITY, &H::m_faceWarmthIntensity, &H::faceWarmthIntensityChanged,
              "Failed to get face ir intensity"),
        value(SV_FACE_RED_INTENSITY_MAX, &H::m_faceRedIntensityMax, &H::faceRedIntensityMaxChanged,
              "Failed to get face red light maximum intensity"),
        value(SV_FACE_WARMTH_INTENSITY_MAX, &H::m_faceWarmthIntensityMax, &H::faceWarmthIntensityMaxChanged,
              "Failed to get face ir maximum intensity"),
        value(SV_BODY_RED_INTENSITY, &H::m_bodyRedIntensity, &H::bodyRedIntensityChanged,
              "Failed to get body red light intensity"),
        value(SV_BODY_WARMTH_INTENSITY, &H::m_bodyWarmthIntensity, &H::bodyWarmthIntensityChanged,
              "Failed to get body ir intensity"),
        value(SV_BODY_RED_INTENSITY_MAX, &H::m_bodyRedIntensityMax, &H::bodyRedIntensityMaxChanged,
              "Failed to get body red light maximum intensity"),
        value(SV_BODY_WARMTH_INTENSITY_MAX, &H::m_bodyWarmthIntensityMax, &H::bodyWarmthIntensityMaxChanged,
              "Failed to get body ir maximum intensity"),
#endif
        value(SV_BOOSTER_LEVEL, &H::m_boosterLevel, &H::boosterLevelChanged, "Failed to get glimora level"),
        value(SV_BOOSTER_LEVEL_FACE, &H::m_boosterLevelFace, &H::boosterLevelFaceChanged,
              "Failed to get glimora face level"),
        value(SV_PILL_GLIMORA, &H::m_gmAvailable, &H::gmAvailableChanged, "Failed to get gm available"),
        value(SV_FACE_LEVEL, &H::m_faceLevel, &H::faceLevelChanged, "Failed to get face intensity level"),
        value(SV_FACE_LEVEL_MAX, &H::m_faceLevelMax, &H::faceLevelMaxChanged,
              "Failed to get maximum face in tensity level"),
        value(SV_BODY_LEVEL, &H::m_bodyLevel, &H::bodyLevelChanged, "Failed to get uv body level"),
        value(SV_UV_ADJUSTMENT, &H::m_uvAdjustment, &H::uvAdjustmentChanged, "Failed to get uv adjustment"),
        value(SV_DALI_TUBES_AVAILABLE, &H::m_daliTubesAvailable, &H::daliTubesAvailableChanged,
              "Failed to get dali tubes available"),
        value(SV_DALI_FT_AVAILABLE, &H::m_daliFTAvailable, &H::daliFTAvailableChanged,
              "Failed to get dali ft available"),
    });
    // This call must stay after setTable, because refreshTable works from the entries that
    // setTable installed.
    refresh(0);
}

// Every stateval id, the red-light ones included, goes to refreshTable unchanged; this handler
// adds no per-id handling of its own.
void SunshineEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

#ifdef CABIN_RED_LIGHT
// The method reads both statevals itself and stages redHeadlightAvailable from them. If either
// read fails, it prints to stderr and returns false before anything is staged for this pass.
bool SunshineEventHandler::readHeadlightAvailable(Pass &pass)
{
    // The zero and false starting values are never compared, because a failed read returns before
    // the staging step.
    uint32_t stFlag = 0;
    if (!read(SV_PILL_ST_FLAG, &stFlag)) {
        fputs("Failed to get pill st flag\n", stderr);
        return false;
    }
    bool selectable = false;
    if (!read(SV_RED_HEADLIGHT_SELECTABLE, &selectable)) {
        fputs("Failed to get red headlight selectable\n", stderr);
        return false;
    }
    // Availability needs the flag to be exactly ST_FLAG_RED_HEADLIGHT and the headlight to be
    // selectable. For example, flag 2 with selectable true gives true, while flag 1, or flag 2
    // with selectable false, gives false.
    stage(pass, &SunshineEventHandler::m_redHeadlightAvailable, &SunshineEventHandler::redHeadlightAvailableChanged,
          stFlag == ST_FLAG_RED_HEADLIGHT && selectable, Emit::OnChange);
    return true;
}
#endif

// Each setter only hands its value and stateval to write. QT_TRANSLATE_NOOP marks the failure text
// for translation extraction but passes the source string through unchanged. No range check is
// made here, so any uint is sent as given.
void SunshineEventHandler::setIntensity(uint value)
{
    write(SV_UV_INTENSITY, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set uv performance intensity"));
}

void SunshineEventHandler::setBoosterLevel(uint value)
{
    write(SV_BOOSTER_LEVEL, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set glimora level"));
}

void SunshineEventHandler::setBoosterLevelFace(uint value)
{
    write(SV_BOOSTER_LEVEL_FACE, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set glimora face level"));
}

void SunshineEventHandler::setFaceLevel(uint value)
{
    write(SV_FACE_LEVEL, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set face tanning intensity"));
}

void SunshineEventHandler::setBodyLevel(uint value)
{
    write(SV_BODY_LEVEL, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set body uv level"));
}

// This is the only float setter, so the adjustment is sent as a float, unlike the uint levels.
void SunshineEventHandler::setUvAdjustment(float value)
{
    write(SV_UV_ADJUSTMENT, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set uv adjustment"));
}

#ifdef CABIN_RED_LIGHT
// These setters exist only with CABIN_RED_LIGHT, like the properties in the header that name them.
void SunshineEventHandler::setRedHeadlight(bool value)
{
    write(SV_RED_HEADLIGHT, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set red headlight state"));
}

void SunshineEventHandler::setRedHeadlightSelectable(bool value)
{
    write(SV_RED_HEADLIGHT_SELECTABLE, value,
          QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set red headlight selectable state"));
}

void SunshineEventHandler::setRedPerformance(uint value)
{
    write(SV_RED_PERFORMANCE, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set red performance"));
}

void SunshineEventHandler::setFaceRedIntensity(uint value)
{
    write(SV_FACE_RED_INTENSITY, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set face red intensity"));
}

void SunshineEventHandler::setFaceWarmthIntensity(uint value)
{
    write(SV_FACE_WARMTH_INTENSITY, value,
          QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set face warmth intensity"));
}

void SunshineEventHandler::setBodyRedIntensity(uint value)
{
    write(SV_BODY_RED_INTENSITY, value, QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set body red intensity"));
}

void SunshineEventHandler::setBodyWarmthIntensity(uint value)
{
    write(SV_BODY_WARMTH_INTENSITY, value,
          QT_TRANSLATE_NOOP("SunshineEventHandler", "Failed to set body warmth intensity"));
}
#endif
