/*
 * Records calls of the helper into its playback, playlist, mixer, PulseAudio and timer code, and
 * merges them with the sim's journal into one ordered timeline. Each __wrap_ function notes a line
 * and then calls its __real_ counterpart, the symbol pairing of the GNU linker's --wrap option. A
 * note keeps the journal length at that moment, so effect_probe_stop can place it among the
 * journal's writes and actions. effect_probe_start must come first: notes are ignored while
 * recording is null. One mutex guards recording and effects, since notes may come from any thread
 * of the helper.
 */
#include "effect_probe.h"

#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>
#include <sys/timerfd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "client.h"
#include "gstplay.h"

namespace {

// journal_at is the journal size when the note was taken, so the note goes before the journal
// entry with that index.
struct Effect {
    size_t journal_at;  // journal entries before it
    std::string text;
};

std::mutex mutex;
Sim *recording = nullptr;
std::vector<Effect> effects;

// The journal length is read under the lock, so a note's place and its push stay together against
// other threads.
void note(const std::string &text)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (recording != nullptr)
        effects.push_back({sim_journal(recording).size(), text});
}

std::string format(const char *pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *pattern, ...)
{
    // Text longer than 511 characters is cut off by vsnprintf.
    char text[512];
    va_list arguments;
    va_start(arguments, pattern);
    vsnprintf(text, sizeof(text), pattern, arguments);
    va_end(arguments);
    return text;
}

// Reads map to an empty string, which effect_probe_stop drops.
std::string journal_text(const SimRequest &r)
{
    switch (r.command) {
    case IPC_CMD_TRIGGER_ACTION:
        return "!" + std::to_string(r.id);
    case IPC_CMD_SET_BOOL:
    case IPC_CMD_SET_INT:
    case IPC_CMD_SET_STRING:
    case IPC_CMD_SET_FLOAT:
    case IPC_CMD_SET_LONG:
    case IPC_CMD_SET_BUFFER:
        return std::to_string(r.id) + "=" + r.value;
    default:
        return "";  // reads are not effects
    }
}

}  // namespace

void effect_probe_start(Sim *sim)
{
    // Cleared before recording starts, so journal_at counts from the same zero as the new effects
    // list.
    sim_journal_clear(sim);
    std::lock_guard<std::mutex> lock(mutex);
    effects.clear();
    recording = sim;
}

// Merges by journal index: before entry j come all notes with journal_at <= j, and the pass at j
// == size places notes taken after the last entry. Notes at 0 and 2 with journal [a, b] give
// note0, a, b, note2.
std::vector<std::string> effect_probe_stop(void)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<SimRequest> journal = sim_journal(recording);
    recording = nullptr;
    std::vector<std::string> timeline;
    size_t next = 0;
    for (size_t j = 0; j <= journal.size(); ++j) {
        for (; next < effects.size() && effects[next].journal_at <= j; ++next)
            timeline.push_back(effects[next].text);
        std::string text = j < journal.size() ? journal_text(journal[j]) : "";
        if (!text.empty())
            timeline.push_back(text);
    }
    return timeline;
}

// The recorders. C++ functions of the helper go by their mangled names.
extern "C" {

// The note is taken before the real call, so it comes before any journal entry that call causes.
void __real__Z17gstplay_play_filePKcPFvvE(const char *path, GstplayEndNotify notify);
void __wrap__Z17gstplay_play_filePKcPFvvE(const char *path, GstplayEndNotify notify)
{
    // " notify" is added only when an end callback is passed.
    note(format("gst file %s%s", path, notify != nullptr ? " notify" : ""));
    __real__Z17gstplay_play_filePKcPFvvE(path, notify);
}

void __real__Z19gstplay_play_streamPKcPFvvE(const char *uri, GstplayEndNotify notify);
void __wrap__Z19gstplay_play_streamPKcPFvvE(const char *uri, GstplayEndNotify notify)
{
    note(format("gst stream %s%s", uri, notify != nullptr ? " notify" : ""));
    __real__Z19gstplay_play_streamPKcPFvvE(uri, notify);
}

void __real__Z22gstplay_play_bluetoothPKcPFvvE(const char *source, GstplayEndNotify notify);
void __wrap__Z22gstplay_play_bluetoothPKcPFvvE(const char *source, GstplayEndNotify notify)
{
    note(format("gst bluetooth %s%s", source, notify != nullptr ? " notify" : ""));
    __real__Z22gstplay_play_bluetoothPKcPFvvE(source, notify);
}

void __real__Z13gstplay_pausev(void);
void __wrap__Z13gstplay_pausev(void)
{
    note("gst pause");
    __real__Z13gstplay_pausev();
}

void __real__Z12gstplay_stopv(void);
void __wrap__Z12gstplay_stopv(void)
{
    note("gst stop");
    __real__Z12gstplay_stopv();
}

void __real__Z16gstplay_fadestopv(void);
void __wrap__Z16gstplay_fadestopv(void)
{
    note("gst fadestop");
    __real__Z16gstplay_fadestopv();
}

void __real__Z24gstplay_update_equalizerv(void);
void __wrap__Z24gstplay_update_equalizerv(void)
{
    note("gst equalizer");
    __real__Z24gstplay_update_equalizerv();
}

void __real__Z18gstplay_set_volumef(float volume);
void __wrap__Z18gstplay_set_volumef(float volume)
{
    // %g prints the float without trailing zeros, for example 0.5.
    note(format("gst volume %g", volume));
    __real__Z18gstplay_set_volumef(volume);
}

void __real__Z16playlist_shufflei(int list);
void __wrap__Z16playlist_shufflei(int list)
{
    note(format("shuffle %d", list));
    __real__Z16playlist_shufflei(list);
}

void __real__Z16playlists_reloadv(void);
void __wrap__Z16playlists_reloadv(void)
{
    note("reload");
    __real__Z16playlists_reloadv();
}

void __real__Z19mixer_set_volume_dbPKcd(const char *element, double db);
void __wrap__Z19mixer_set_volume_dbPKcd(const char *element, double db)
{
    note(format("codec %s %g dB", element, db));
    __real__Z19mixer_set_volume_dbPKcd(element, db);
}

int __real_snd_mixer_selem_set_playback_switch_all(snd_mixer_elem_t *elem, int value);
int __wrap_snd_mixer_selem_set_playback_switch_all(snd_mixer_elem_t *elem, int value)
{
    note(format("codec %s %d", snd_mixer_selem_get_name(elem), value));
    return __real_snd_mixer_selem_set_playback_switch_all(elem, value);
}

int __real_snd_mixer_selem_set_capture_switch_all(snd_mixer_elem_t *elem, int value);
int __wrap_snd_mixer_selem_set_capture_switch_all(snd_mixer_elem_t *elem, int value)
{
    note(format("codec %s %d", snd_mixer_selem_get_name(elem), value));
    return __real_snd_mixer_selem_set_capture_switch_all(elem, value);
}

pa_operation *__real_pa_context_set_sink_mute_by_index(pa_context *c, uint32_t index, int mute,
                                                       pa_context_success_cb_t cb, void *userdata);
pa_operation *__wrap_pa_context_set_sink_mute_by_index(pa_context *c, uint32_t index, int mute,
                                                       pa_context_success_cb_t cb, void *userdata)
{
    note(format("mute %d", mute));
    return __real_pa_context_set_sink_mute_by_index(c, index, mute, cb, userdata);
}

pa_operation *__real_pa_context_set_sink_volume_by_index(pa_context *c, uint32_t index, const pa_cvolume *volume,
                                                         pa_context_success_cb_t cb, void *userdata);
pa_operation *__wrap_pa_context_set_sink_volume_by_index(pa_context *c, uint32_t index, const pa_cvolume *volume,
                                                         pa_context_success_cb_t cb, void *userdata)
{
    // Records the loudest channel of the new volume in dB, to one decimal.
    note(format("sink %.1f dB", pa_sw_volume_to_dB(pa_cvolume_max(volume))));
    return __real_pa_context_set_sink_volume_by_index(c, index, volume, cb, userdata);
}

int __real_timerfd_settime(int fd, int flags, const struct itimerspec *value, struct itimerspec *old);
int __wrap_timerfd_settime(int fd, int flags, const struct itimerspec *value, struct itimerspec *old)
{
    // An interval of zero means the timer fires once; value must not be null, since it is read
    // here.
    bool once = value->it_interval.tv_sec == 0 && value->it_interval.tv_nsec == 0;
    // Seconds and nine-digit nanoseconds, so half a second one-shot reads "mute timer 0.500000000
    // once".
    note(format("mute timer %ld.%09ld%s", static_cast<long>(value->it_value.tv_sec), value->it_value.tv_nsec,
                once ? " once" : " repeating"));
    return __real_timerfd_settime(fd, flags, value, old);
}

}  // extern "C"
