#include "mixer.h"

#include <alsa/asoundlib.h>
#include <syslog.h>

namespace {

snd_mixer_t *mixer = nullptr;

const char *const STUDIO_SWITCHES[] = {
    "Left PGA Mixer Line2L",
    "Right PGA Mixer Line2R",
    "Left HP Mixer PGAL Bypass",
    "Right HP Mixer PGAR Bypass",
};

}  // namespace

void mixer_open(const char *card)
{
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
    snd_mixer_selem_id_t *id;
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_selem_id_set_name(id, element);
    snd_mixer_elem_t *elem = snd_mixer_find_selem(mixer, id);
    if (elem == nullptr) {
        syslog(LOG_ERR, "Can not find alsa mixer element for channel %s", element);
        return;
    }
    int error;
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

void studio_disable(void)
{
    for (const char *element : STUDIO_SWITCHES)
        mixer_set_switch(element, 0);
}
