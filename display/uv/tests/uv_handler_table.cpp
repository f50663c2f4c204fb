// The sunshine and preselection handlers against their tables and writes.
#include "handlertabletest.h"
#include "preselectioneventhandler.h"
#include "sunshineeventhandler.h"

namespace {

std::vector<WriteCase> sunshineWrites()
{
    std::vector<WriteCase> writes = {
        {"h.intensity = h.INTENSITY_MIRADEL", IPC_CMD_SET_INT, SV_UV_INTENSITY, "9", ORIGIN_USER,
         "Failed to set uv performance intensity"},
        {"h.boosterLevel = 2", IPC_CMD_SET_INT, SV_BOOSTER_LEVEL, "2", ORIGIN_USER, "Failed to set glimora level"},
        {"h.boosterLevelFace = h.boosterLevelMax", IPC_CMD_SET_INT, SV_BOOSTER_LEVEL_FACE, "3", ORIGIN_USER,
         "Failed to set glimora face level"},
        {"h.faceLevel = 4", IPC_CMD_SET_INT, SV_FACE_LEVEL, "4", ORIGIN_USER, "Failed to set face tanning intensity"},
        {"h.bodyLevel = 4000000000", IPC_CMD_SET_INT, SV_BODY_LEVEL, "4000000000", ORIGIN_USER,
         "Failed to set body uv level"},
        {"h.uvAdjustment = 1.25", IPC_CMD_SET_FLOAT, SV_UV_ADJUSTMENT, "1.25", ORIGIN_USER,
         "Failed to set uv adjustment"},
    };
#ifdef CABIN_RED_LIGHT
    writes.insert(writes.end(), {
        {"h.redHeadlight = true", IPC_CMD_SET_BOOL, SV_RED_HEADLIGHT, "1", ORIGIN_USER,
         "Failed to set red headlight state"},
        {"h.redHeadlightSelectable = false", IPC_CMD_SET_BOOL, SV_RED_HEADLIGHT_SELECTABLE, "0", ORIGIN_USER,
         "Failed to set red headlight selectable state"},
        {"h.redPerformance = h.RED_RECOVERY", IPC_CMD_SET_INT, SV_RED_PERFORMANCE, "6", ORIGIN_USER,
         "Failed to set red performance"},
        {"h.faceRedIntensity = 7", IPC_CMD_SET_INT, SV_FACE_RED_INTENSITY, "7", ORIGIN_USER,
         "Failed to set face red intensity"},
        {"h.faceWarmthIntensity = 8", IPC_CMD_SET_INT, SV_FACE_WARMTH_INTENSITY, "8", ORIGIN_USER,
         "Failed to set face warmth intensity"},
        {"h.bodyRedIntensity = 9", IPC_CMD_SET_INT, SV_BODY_RED_INTENSITY, "9", ORIGIN_USER,
         "Failed to set body red intensity"},
        {"h.bodyWarmthIntensity = 10", IPC_CMD_SET_INT, SV_BODY_WARMTH_INTENSITY, "10", ORIGIN_USER,
         "Failed to set body warmth intensity"},
    });
#endif
    return writes;
}

std::vector<WriteCase> preselectionWrites()
{
    std::vector<WriteCase> writes = {
        {"h.uvPerformance = 3", IPC_CMD_SET_INT, SV_UV_PERFORMANCE_PRESELECTION, "3", ORIGIN_USER,
         "Failed to set uv performance preselection"},
        {"h.audioSourceOff = true", IPC_CMD_SET_INT, SV_AUDIO_SOURCE_PRESELECTION, "0", ORIGIN_USER,
         "Failed to set audio source preselection to off"},
        {"h.audioSourceStudio = true", IPC_CMD_SET_INT, SV_AUDIO_SOURCE_PRESELECTION, "1", ORIGIN_USER,
         "Failed to set audio source preselection to studio"},
        {"h.audioSourceMp3 = true", IPC_CMD_SET_INT, SV_AUDIO_SOURCE_PRESELECTION, "18", ORIGIN_USER,
         "Failed to set audio source preselection to mp3"},
        {"h.audioSourceBluetooth = true", IPC_CMD_SET_INT, SV_AUDIO_SOURCE_PRESELECTION, "4", ORIGIN_USER,
         "Failed to set audio source preselection to bluetooth"},
        {"h.voiceControl = true", IPC_CMD_SET_BOOL, SV_VOICE_CONTROL_PRESELECTION, "1", ORIGIN_USER,
         "Failed to set voice control preselection"},
        {"h.aircon = true", IPC_CMD_SET_BOOL, SV_AIRCON_PRESELECTION, "1", ORIGIN_USER,
         "Failed to set aircon preselection"},
        {"h.aroma = false", IPC_CMD_SET_BOOL, SV_AROMA_PRESELECTION, "0", ORIGIN_USER,
         "Failed to set aroma preselection"},
        {"h.aquaCool = 2", IPC_CMD_SET_INT, SV_AQUA_COOL_PRESELECTION, "2", ORIGIN_USER,
         "Failed to set aqua cool preselection"},
        {"h.posttanCleanHint = true", IPC_CMD_SET_BOOL, SV_POSTTAN_CLEAN_HINT, "1", ORIGIN_USER,
         "Failed to set posttan clean hint"},
        {"h.postTanningDuration = 5", IPC_CMD_SET_INT, SV_POST_TANNING_DURATION, "5", ORIGIN_USER,
         "Failed to set post tanning duration"},
        {"h.postTanningFanLevel = 3", IPC_CMD_SET_INT, SV_POST_TANNING_FAN_LEVEL, "3", ORIGIN_USER,
         "Failed to set post tanning fan level"},
        {"h.outdisplayDefaultPanel = h.DEFAULT_PANEL_SELECT_LIGHT", IPC_CMD_SET_INT, SV_OUTDISPLAY_DEFAULT_PANEL, "2",
         ORIGIN_USER, "Failed to set outdisplay default panel"},
    };
#ifdef CABIN_RED_LIGHT
    writes.push_back({"h.redPerformance = 4", IPC_CMD_SET_INT, SV_RED_PERFORMANCE_PRESELECTION, "4", ORIGIN_USER,
                      "Failed to set red performance preselection"});
#endif
    return writes;
}

}  // namespace

CABIN_HANDLER_TABLE_TEST({
    handlerCase<SunshineEventHandler>(sunshineWrites()),
    handlerCase<PreselectionEventHandler>(preselectionWrites()),
})
