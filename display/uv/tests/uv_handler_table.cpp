// The sunshine and preselection handlers against their reads and writes.
#include "handlertabletest.h"
#include "preselectioneventhandler.h"
#include "sunshineeventhandler.h"

namespace {

// Each row pairs an assignment on the handler, written as in QML, with the command, stateval id
// and value text it is expected to send with user origin, plus the line printed when that send
// fails. Symbolic right-hand sides resolve to the handler's constants, so INTENSITY_MIRADEL sends
// "9" and boosterLevelMax sends "3".
std::vector<WriteCase> sunshineWrites()
{
    // 4000000000 lies above the signed 32-bit range, so the bodyLevel row expects it sent
    // unchanged as unsigned text. uvAdjustment is the only float write here, with text "1.25".
    std::vector<WriteCase> writes = {
        {"h.intensity = h.INTENSITY_MIRADEL", IPC_CMD_SET_INT, 58, "9", ORIGIN_USER,
         "Failed to set uv performance intensity"},
        {"h.boosterLevel = 2", IPC_CMD_SET_INT, 63, "2", ORIGIN_USER, "Failed to set glimora level"},
        {"h.boosterLevelFace = h.boosterLevelMax", IPC_CMD_SET_INT, 64, "3", ORIGIN_USER,
         "Failed to set glimora face level"},
        {"h.faceLevel = 4", IPC_CMD_SET_INT, 65, "4", ORIGIN_USER, "Failed to set face tanning intensity"},
        {"h.bodyLevel = 4000000000", IPC_CMD_SET_INT, 68, "4000000000", ORIGIN_USER,
         "Failed to set body uv level"},
        {"h.uvAdjustment = 1.25", IPC_CMD_SET_FLOAT, 61, "1.25", ORIGIN_USER,
         "Failed to set uv adjustment"},
    };
#ifdef CABIN_RED_LIGHT
    // The red-light writes are appended after the common rows only in the red build. RED_RECOVERY
    // resolves to 6, matching the RED_ constants the meta-object test lists.
    writes.insert(writes.end(), {
        {"h.redHeadlight = true", IPC_CMD_SET_BOOL, 100, "1", ORIGIN_USER,
         "Failed to set red headlight state"},
        {"h.redHeadlightSelectable = false", IPC_CMD_SET_BOOL, 99, "0", ORIGIN_USER,
         "Failed to set red headlight selectable state"},
        {"h.redPerformance = h.RED_RECOVERY", IPC_CMD_SET_INT, 84, "6", ORIGIN_USER,
         "Failed to set red performance"},
        {"h.faceRedIntensity = 7", IPC_CMD_SET_INT, 91, "7", ORIGIN_USER,
         "Failed to set face red intensity"},
        {"h.faceWarmthIntensity = 8", IPC_CMD_SET_INT, 97, "8", ORIGIN_USER,
         "Failed to set face warmth intensity"},
        {"h.bodyRedIntensity = 9", IPC_CMD_SET_INT, 88, "9", ORIGIN_USER,
         "Failed to set body red intensity"},
        {"h.bodyWarmthIntensity = 10", IPC_CMD_SET_INT, 94, "10", ORIGIN_USER,
         "Failed to set body warmth intensity"},
    });
#endif
    return writes;
}

std::vector<WriteCase> preselectionWrites()
{
    // The four audio-source rows share id 176, and each sends its own code when its property is
    // set to true: off 0, studio 1, mp3 18, bluetooth 4. Writing false to any of them sends
    // nothing (audioSourceFalseSendsNothing), so only true rows appear. DEFAULT_PANEL_SELECT_LIGHT
    // resolves to 2.
    std::vector<WriteCase> writes = {
        {"h.uvPerformance = 3", IPC_CMD_SET_INT, 60, "3", ORIGIN_USER,
         "Failed to set uv performance preselection"},
        {"h.audioSourceOff = true", IPC_CMD_SET_INT, 176, "0", ORIGIN_USER,
         "Failed to set audio source preselection to off"},
        {"h.audioSourceStudio = true", IPC_CMD_SET_INT, 176, "1", ORIGIN_USER,
         "Failed to set audio source preselection to studio"},
        {"h.audioSourceMp3 = true", IPC_CMD_SET_INT, 176, "18", ORIGIN_USER,
         "Failed to set audio source preselection to mp3"},
        {"h.audioSourceBluetooth = true", IPC_CMD_SET_INT, 176, "4", ORIGIN_USER,
         "Failed to set audio source preselection to bluetooth"},
        {"h.voiceControl = true", IPC_CMD_SET_BOOL, 174, "1", ORIGIN_USER,
         "Failed to set voice control preselection"},
        {"h.aircon = true", IPC_CMD_SET_BOOL, 133, "1", ORIGIN_USER,
         "Failed to set aircon preselection"},
        {"h.aroma = false", IPC_CMD_SET_BOOL, 107, "0", ORIGIN_USER,
         "Failed to set aroma preselection"},
        {"h.aquaCool = 2", IPC_CMD_SET_INT, 119, "2", ORIGIN_USER,
         "Failed to set aqua cool preselection"},
        {"h.posttanCleanHint = true", IPC_CMD_SET_BOOL, 393, "1", ORIGIN_USER,
         "Failed to set posttan clean hint"},
        {"h.postTanningDuration = 5", IPC_CMD_SET_INT, 82, "5", ORIGIN_USER,
         "Failed to set post tanning duration"},
        {"h.postTanningFanLevel = 3", IPC_CMD_SET_INT, 150, "3", ORIGIN_USER,
         "Failed to set post tanning fan level"},
        {"h.outdisplayDefaultPanel = h.DEFAULT_PANEL_SELECT_LIGHT", IPC_CMD_SET_INT, 481, "2",
         ORIGIN_USER, "Failed to set outdisplay default panel"},
    };
#ifdef CABIN_RED_LIGHT
    // In the red build the preselection handler writes red performance to 86, while the sunshine
    // handler uses 84.
    writes.push_back({"h.redPerformance = 4", IPC_CMD_SET_INT, 86, "4", ORIGIN_USER,
                      "Failed to set red performance preselection"});
#endif
    return writes;
}

// Each step lists the ids it reads, the line printed when a read fails and the signals that follow
// it. The red block sits between 480 and 63 because a full pass follows this order:
// failedUvCodeEndsThePass relies on 58 being read before 300 and 65 after it.
std::vector<ReadStep> sunshineReads()
{
    std::vector<ReadStep> reads = {
        {{58}, "Failed to get uv performance intensity", {"intensityChanged"}},
        {{480}, "Failed to get previous uv performance intensity", {"prevUvIntensityChanged"}},
    };
#ifdef CABIN_RED_LIGHT
    // The flag step carries no per-read signals because the flag is signalled only on a change.
    // Step 300 is marked ENDS_PASS: a failed uvcode read stops the pass, and every later step
    // keeps its old value.
    reads.insert(reads.end(), {
        // The headlight is available on a cabin with one (302 = 2) where 99 allows it.
        {{302, 99}, "Failed to get pill st flag", {}, false, {302, 99}},
        {{300}, "Failed to get red uvcode", {}, ENDS_PASS},
        {{99}, "Failed to get red headlight selectable setting", {"redHeadlightSelectableChanged"}},
        {{100}, "Failed to get red headlight setting", {"redHeadlightChanged"}},
        {{84}, "Failed to get red light performance", {"redPerformanceChanged"}},
        {{91}, "Failed to get face red light intensity", {"faceRedIntensityChanged"}},
        {{97}, "Failed to get face ir intensity", {"faceWarmthIntensityChanged"}},
        {{92}, "Failed to get face red light maximum intensity", {"faceRedIntensityMaxChanged"}},
        {{98}, "Failed to get face ir maximum intensity", {"faceWarmthIntensityMaxChanged"}},
        {{88}, "Failed to get body red light intensity", {"bodyRedIntensityChanged"}},
        {{94}, "Failed to get body ir intensity", {"bodyWarmthIntensityChanged"}},
        {{89}, "Failed to get body red light maximum intensity", {"bodyRedIntensityMaxChanged"}},
        {{95}, "Failed to get body ir maximum intensity", {"bodyWarmthIntensityMaxChanged"}},
    });
#endif
    // The read-only maximum (67) and availability values get their own steps and signals, like the
    // writable levels.
    reads.insert(reads.end(), {
        {{63}, "Failed to get glimora level", {"boosterLevelChanged"}},
        {{64}, "Failed to get glimora face level", {"boosterLevelFaceChanged"}},
        {{318}, "Failed to get gm available", {"gmAvailableChanged"}},
        {{65}, "Failed to get face intensity level", {"faceLevelChanged"}},
        {{67}, "Failed to get maximum face in tensity level", {"faceLevelMaxChanged"}},
        {{68}, "Failed to get uv body level", {"bodyLevelChanged"}},
        {{61}, "Failed to get uv adjustment", {"uvAdjustmentChanged"}},
        {{275}, "Failed to get dali tubes available", {"daliTubesAvailableChanged"}},
        {{276}, "Failed to get dali ft available", {"daliFTAvailableChanged"}},
    });
    return reads;
}

std::vector<ReadStep> preselectionReads()
{
    std::vector<ReadStep> reads = {{{60}, "Failed to get uv performance preselection", {"uvPerformanceChanged"}}};
#ifdef CABIN_RED_LIGHT
    reads.push_back({{86}, "Failed to get red performance preselection", {"redPerformanceChanged"}});
#endif
    // One read of 176 feeds all four audio-source flags, so its step names four signals, each
    // emitted on every read.
    reads.insert(reads.end(), {
        {{176}, "Failed to get audio source preselecton",
         {"audioSourceOffChanged", "audioSourceStudioChanged", "audioSourceMp3Changed", "audioSourceBluetoothChanged"}},
        {{174}, "Failed to get voice control preselection", {"voiceControlChanged"}},
        {{133}, "Failed to get aircon preselection", {"airconChanged"}},
        {{107}, "Failed to get aroma preselection", {"aromaChanged"}},
        {{119}, "Failed to get aqua cool preselection", {"aquaCoolChanged"}},
        {{393}, "Failed to read posttan clean hint enabled", {"posttanCleanHintChanged"}},
        {{82}, "Failed to get post tanning duration", {"postTanningDurationChanged"}},
        {{150}, "Failed to get post tanning fan level", {"postTanningFanLevelChanged"}},
        {{481}, "Failed to get outdisplay default panel", {"outdisplayDefaultPanelChanged"}},
    });
    return reads;
}

}  // namespace

// Each handler is checked against its own read steps and write cases. The lists come from the
// functions above, so red rows are present exactly when CABIN_RED_LIGHT is defined.
CABIN_HANDLER_TABLE_TEST({
    handlerCase<SunshineEventHandler>(sunshineReads(), sunshineWrites()),
    handlerCase<PreselectionEventHandler>(preselectionReads(), preselectionWrites()),
})
