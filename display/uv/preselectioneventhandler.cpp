/*
 * Holds the preselections read from statevals. The constructor registers a table that maps each
 * stateval to a member, its change signal and a failure text, then reads through it once; refresh
 * hands later ids to the same table. The audio source stateval is a bit mask: one table entry
 * feeds four outputs, each storing the whole mask and signalling its own part. The four getters
 * are derived from that stored mask. Each setter passes its value to write with a failure text,
 * and the audio setters write a whole mask. The red light entry and its setter exist only when
 * CABIN_RED_LIGHT is defined.
 */
#include "preselectioneventhandler.h"

namespace {

// Bits of the audio source mask, as the audio handler names them.
constexpr uint32_t SOURCE_STUDIO = 1;
constexpr uint32_t SOURCE_MP3 = 2;
constexpr uint32_t SOURCE_BLUETOOTH = 4;
// This bit is written only together with MP3, and no getter or signal reads it back.
constexpr uint32_t SOURCE_MUSIC = 16;

}  // namespace

// The handler is built on the first call through a function-local static pointer. Only the pointer
// is static, so the object is not destroyed at exit.
PreselectionEventHandler &PreselectionEventHandler::instance()
{
    static auto *handler = new PreselectionEventHandler;
    return *handler;
}

PreselectionEventHandler::PreselectionEventHandler() : AbstractEventHandler(QStringLiteral("preselectionHandler"))
{
    using H = PreselectionEventHandler;
    // Each value entry names the stateval, the member that stores it, the signal to emit and the
    // text logged when a read fails.
    setTable({
        value(SV_UV_PERFORMANCE_PRESELECTION, &H::m_uvPerformance, &H::uvPerformanceChanged,
              "Failed to get uv performance preselection"),
#ifdef CABIN_RED_LIGHT
        value(SV_RED_PERFORMANCE_PRESELECTION, &H::m_redPerformance, &H::redPerformanceChanged,
              "Failed to get red performance preselection"),
#endif
        derived<uint32_t>(SV_AUDIO_SOURCE_PRESELECTION, "Failed to get audio source preselecton",
                          audioSourceSignal(&H::audioSourceOffChanged, [](uint32_t mask) { return uint32_t(mask == 0); }),
                          audioSourceSignal(&H::audioSourceStudioChanged, [](uint32_t mask) { return mask & SOURCE_STUDIO; }),
                          audioSourceSignal(&H::audioSourceMp3Changed, [](uint32_t mask) { return mask & SOURCE_MP3; }),
                          audioSourceSignal(&H::audioSourceBluetoothChanged,
                                            [](uint32_t mask) { return mask & SOURCE_BLUETOOTH; })),
        value(SV_VOICE_CONTROL_PRESELECTION, &H::m_voiceControl, &H::voiceControlChanged,
              "Failed to get voice control preselection"),
        value(SV_AIRCON_PRESELECTION, &H::m_aircon, &H::airconChanged, "Failed to get aircon preselection"),
        value(SV_AROMA_PRESELECTION, &H::m_aroma, &H::aromaChanged, "Failed to get aroma preselection"),
        value(SV_AQUA_COOL_PRESELECTION, &H::m_aquaCool, &H::aquaCoolChanged, "Failed to get aqua cool preselection"),
        value(SV_POSTTAN_CLEAN_HINT, &H::m_posttanCleanHint, &H::posttanCleanHintChanged,
              "Failed to read posttan clean hint enabled"),
        value(SV_POST_TANNING_DURATION, &H::m_postTanningDuration, &H::postTanningDurationChanged,
              "Failed to get post tanning duration"),
        value(SV_POST_TANNING_FAN_LEVEL, &H::m_postTanningFanLevel, &H::postTanningFanLevelChanged,
              "Failed to get post tanning fan level"),
        value(SV_OUTDISPLAY_DEFAULT_PANEL, &H::m_outdisplayDefaultPanel, &H::outdisplayDefaultPanelChanged,
              "Failed to get outdisplay default panel"),
    });
    // Reads through the table once with id 0, so that the members are filled before instance()
    // first returns the handler.
    refresh(0);
}

void PreselectionEventHandler::refresh(uint32_t stateval_id)
{
    // The table does all the reading and signalling for this handler.
    refreshTable(stateval_id);
}

AbstractEventHandler::Output<uint32_t> PreselectionEventHandler::audioSourceSignal(
    void (PreselectionEventHandler::*notify)(uint), uint32_t (*part)(uint32_t))
{
    // Each output stores the whole mask (stores of a pass come before its
    // signals) and signals its own part of it.
    return {QMetaMethod::fromSignal(notify), [notify, part](AbstractEventHandler &self, Pass &pass, const uint32_t &mask) {
                // self is the handler whose table holds this output, and only this class registers
                // these outputs.
                auto &handler = static_cast<PreselectionEventHandler &>(self);
                // Each of the four outputs stages the same store, so one pass writes m_audioSource
                // four times with the same mask, captured by value.
                pass.stage([&handler, mask]() -> std::function<void()> {
                    handler.m_audioSource = mask;
                    return nullptr;
                });
                // The signal carries part(mask), so each listener sees only its own bit, or 1 or 0
                // for off.
                handler.stageSignal(pass, notify, part(mask));
            }};
}

// True only when no bit at all is set, including the music bit.
bool PreselectionEventHandler::audioSourceOff() const
{
    return m_audioSource == 0;
}

bool PreselectionEventHandler::audioSourceStudio() const
{
    return m_audioSource & SOURCE_STUDIO;
}

bool PreselectionEventHandler::audioSourceMp3() const
{
    // Tests the MP3 bit alone, so 18, as written by setAudioSourceMp3, reads as true.
    return m_audioSource & SOURCE_MP3;
}

bool PreselectionEventHandler::audioSourceBluetooth() const
{
    return m_audioSource & SOURCE_BLUETOOTH;
}

// A false value writes nothing; only choosing a source sends a mask, and that mask replaces the
// whole stateval. For example, setAudioSourceStudio(true) writes 1, while
// setAudioSourceStudio(false) has no effect.
void PreselectionEventHandler::chooseAudioSource(bool chosen, uint32_t mask, const char *failureText)
{
    if (chosen)
        write(SV_AUDIO_SOURCE_PRESELECTION, mask, failureText);
}

void PreselectionEventHandler::setAudioSourceOff(bool value)
{
    // Writes mask 0, which the next read reports as off, with every other part 0.
    chooseAudioSource(value, 0,
                      QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set audio source preselection to off"));
}

void PreselectionEventHandler::setAudioSourceStudio(bool value)
{
    chooseAudioSource(value, SOURCE_STUDIO,
                      QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set audio source preselection to studio"));
}

// Writes 2 | 16 = 18.
void PreselectionEventHandler::setAudioSourceMp3(bool value)
{
    // MP3 preselects the music list.
    chooseAudioSource(value, SOURCE_MP3 | SOURCE_MUSIC,
                      QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set audio source preselection to mp3"));
}

void PreselectionEventHandler::setAudioSourceBluetooth(bool value)
{
    // Writes 4, which clears any MP3 or music bit set before, because the whole mask is replaced.
    chooseAudioSource(value, SOURCE_BLUETOOTH,
                      QT_TRANSLATE_NOOP("PreselectionEventHandler",
                                        "Failed to set audio source preselection to bluetooth"));
}

void PreselectionEventHandler::setUvPerformance(uint value)
{
    // Unlike the audio setters, these write the given value unconditionally.
    write(SV_UV_PERFORMANCE_PRESELECTION, value,
          QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set uv performance preselection"));
}

void PreselectionEventHandler::setVoiceControl(bool value)
{
    write(SV_VOICE_CONTROL_PRESELECTION, value,
          QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set voice control preselection"));
}

void PreselectionEventHandler::setAircon(bool value)
{
    write(SV_AIRCON_PRESELECTION, value, QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set aircon preselection"));
}

void PreselectionEventHandler::setAroma(bool value)
{
    write(SV_AROMA_PRESELECTION, value, QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set aroma preselection"));
}

void PreselectionEventHandler::setAquaCool(uint value)
{
    write(SV_AQUA_COOL_PRESELECTION, value,
          QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set aqua cool preselection"));
}

void PreselectionEventHandler::setPosttanCleanHint(bool value)
{
    // The read entry for this stateval logs "Failed to read posttan clean hint enabled", a
    // different text from this setter's.
    write(SV_POSTTAN_CLEAN_HINT, value, QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set posttan clean hint"));
}

void PreselectionEventHandler::setPostTanningDuration(uint value)
{
    write(SV_POST_TANNING_DURATION, value,
          QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set post tanning duration"));
}

void PreselectionEventHandler::setPostTanningFanLevel(uint value)
{
    write(SV_POST_TANNING_FAN_LEVEL, value,
          QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set post tanning fan level"));
}

void PreselectionEventHandler::setOutdisplayDefaultPanel(uint value)
{
    // Writes the panel number as given.
    write(SV_OUTDISPLAY_DEFAULT_PANEL, value,
          QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set outdisplay default panel"));
}

#ifdef CABIN_RED_LIGHT
// Defined under the same CABIN_RED_LIGHT guard as its table entry, so the setter and the read
// exist together or not at all.
void PreselectionEventHandler::setRedPerformance(uint value)
{
    write(SV_RED_PERFORMANCE_PRESELECTION, value,
          QT_TRANSLATE_NOOP("PreselectionEventHandler", "Failed to set red performance preselection"));
}
#endif
