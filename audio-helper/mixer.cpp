/*
 * Holds one ALSA simple-mixer handle for the codec and uses it to flip switches and set volumes on
 * named controls. mixer_open closes any previous handle, attaches to the given card and falls back
 * to "default". Each setter looks up its element by name at call time and does nothing while no
 * handle is open. The studio functions drive four line-in routing switches together through the
 * same switch setter.
 */
#include "mixer.h"

#include <alsa/asoundlib.h>
#include <syslog.h>

#include <cmath>

namespace {

// Null before the first open and after any failure that closes the handle; if register or load
// fails, the handle stays open.
snd_mixer_t *mixer = nullptr;

// Codec control names switched together to route the studio input to the headphone path.
const char *const STUDIO_SWITCHES[] = {
    "Left PGA Mixer Line2L",
    "Right PGA Mixer Line2R",
    "Left HP Mixer PGAL Bypass",
    "Right HP Mixer PGAR Bypass",
};

// The element of index 0 by name; null (logged) when the codec has none.
snd_mixer_elem_t *find_element(const char *element)
{
    // alloca storage is released when this function returns, so nothing needs freeing.
    snd_mixer_selem_id_t *id;
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_selem_id_set_name(id, element);
    snd_mixer_elem_t *elem = snd_mixer_find_selem(mixer, id);
    if (elem == nullptr)
        syslog(LOG_ERR, "Can not find alsa mixer element for channel %s", element);
    return elem;
}

void set_studio_switches(int on)
{
    for (const char *element : STUDIO_SWITCHES)
        mixer_set_switch(element, on);
}

}  // namespace

void mixer_open(const char *card)
{
    // Reopening replaces the previous handle instead of leaking it.
    mixer_close();
    int error = snd_mixer_open(&mixer, 0);
    if (error < 0) {
        syslog(LOG_ERR, "Failed to open alsa mixer: %s", snd_strerror(error));
        mixer = nullptr;
        return;
    }
    error = snd_mixer_attach(mixer, card);
    if (error == 0) {
        syslog(LOG_INFO, "alsa mixer attached to card %s", card);
    } else {
        syslog(LOG_ERR, "Failed to attach alsa mixer to card %s: %s. Trying default...", card, snd_strerror(error));
        error = snd_mixer_attach(mixer, "default");
        if (error != 0) {
            syslog(LOG_ERR, "Failed to attach alsa mixer to default card: %s. ", snd_strerror(error));
            snd_mixer_close(mixer);
            mixer = nullptr;
            return;
        }
        syslog(LOG_INFO, "alsa mixer attached to default card");
    }
    error = snd_mixer_selem_register(mixer, nullptr, nullptr);
    if (error < 0) {
        syslog(LOG_ERR, "snd_mixer_selem_register() failed: %s", snd_strerror(error));
        // The handle is kept here, so later lookups find no element and log each miss.
        return;
    }
    error = snd_mixer_load(mixer);
    if (error < 0)
        syslog(LOG_ERR, "snd_mixer_load() failed: %s", snd_strerror(error));
}

void mixer_close(void)
{
    if (mixer == nullptr)
        return;
    snd_mixer_close(mixer);
    mixer = nullptr;
    syslog(LOG_INFO, "alsa mixer released");
}

void mixer_set_switch(const char *element, int on)
{
    if (mixer == nullptr)
        return;
    snd_mixer_elem_t *elem = find_element(element);
    if (elem == nullptr)
        return;
    int error;
    // A playback switch is preferred when the element has both kinds.
    if (snd_mixer_selem_has_playback_switch(elem)) {
        error = snd_mixer_selem_set_playback_switch_all(elem, on);
    } else if (snd_mixer_selem_has_capture_switch(elem)) {
        error = snd_mixer_selem_set_capture_switch_all(elem, on);
    } else {
        syslog(LOG_ERR, "Alsa mixer channel %s is neither playback nor capture", element);
        return;
    }
    if (error < 0)
        syslog(LOG_ERR, "Failed to set switch for alsa mixer channel %s: %s", element, snd_strerror(error));
}

void mixer_set_volume_db(const char *element, double db)
{
    if (mixer == nullptr)
        return;
    snd_mixer_elem_t *elem = find_element(element);
    if (elem == nullptr)
        return;
    // Playback is preferred here too; capture is used only for capture-only elements.
    bool playback = snd_mixer_selem_has_playback_volume(elem);
    if (!playback && !snd_mixer_selem_has_capture_volume(elem)) {
        syslog(LOG_ERR, "alsa mixer elem %s has neither playback nor capture volume control", element);
        return;
    }
    long min = 0;
    long max = 0;
    int error = playback ? snd_mixer_selem_get_playback_dB_range(elem, &min, &max)
                         : snd_mixer_selem_get_capture_dB_range(elem, &min, &max);
    if (error == 0) {
        // ALSA gives dB ranges in hundredths. With a range of -6350..0, a request of -70 dB is
        // clamped to -63.5 and set as -6350, while +3 dB becomes 0.
        double clamped = fmin(fmax(db, min / 100.0), max / 100.0);
        long centi_db = static_cast<long>(clamped * 100.0);
        error = playback ? snd_mixer_selem_set_playback_dB_all(elem, centi_db, 0)
                         : snd_mixer_selem_set_capture_dB_all(elem, centi_db, 0);
        if (error < 0)
            syslog(LOG_ERR, "Failed to set db volume for alsa mixer channel %s: %s", element, snd_strerror(error));
        return;
    }
    error = playback ? snd_mixer_selem_get_playback_volume_range(elem, &min, &max)
                     : snd_mixer_selem_get_capture_volume_range(elem, &min, &max);
    if (error < 0) {
        syslog(LOG_ERR, "Failed to get volume range alsa mixer channel %s: %s", element, snd_strerror(error));
        return;
    }
    // This fallback is for elements without a dB scale: the value is 10^(dB/10) of the raw span
    // above the minimum. For a range of 0..255 and -3 dB, 10^-0.3 ≈ 0.501 gives 127.8, rounded to
    // 128.
    long raw = lround(static_cast<double>(min) + pow(10.0, db / 10.0) * static_cast<double>(max - min));
    error = playback ? snd_mixer_selem_set_playback_volume_all(elem, raw)
                     : snd_mixer_selem_set_capture_volume_all(elem, raw);
    if (error < 0)
        syslog(LOG_ERR, "Failed to set volume for alsa mixer channel %s: %s", element, snd_strerror(error));
}

void studio_enable(void)
{
    syslog(LOG_INFO, "enabling studio");
    set_studio_switches(1);
}

void studio_disable(void)
{
    // Unlike enabling, disabling is not logged.
    set_studio_switches(0);
}
