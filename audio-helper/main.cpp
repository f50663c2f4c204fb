// centrald-audio: plays music, web radio and Bluetooth audio on centrald's
// command. centrald starts it with the path of its command socket.
#include <sys/eventfd.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "client.h"
#include "command_socket.h"
#include "gstplay.h"
#include "heartbeat.h"
#include "helper.h"
#include "locale_setup.h"
#include "mixer.h"
#include "music_pattern.h"
#include "playlist.h"
#include "pulse_output.h"
#include "volume.h"

namespace {

Helper helper;

// Waits until centrald has read the cabin's equipment configuration,
// stamping the heartbeat about once a second meanwhile.
void wait_for_equipment_configuration(void)
{
    uint8_t ready = 0;
    if (!client_get_bool(SV_PILL_CONFIG_READY, &ready)) {
        syslog(LOG_ERR, "Backend read failure. Restarting...");
        exit(1);
    }
    syslog(LOG_INFO, "waiting for pill config...");
    while (!ready) {
        uint32_t id = 0;
        int waited = client_get_next_changed(&id, 1000);
        if (waited < 0) {
            syslog(LOG_ERR, "error waiting for pill ready");
            exit(1);
        }
        if (waited > 0 && id == SV_PILL_CONFIG_READY)
            client_get_bool(SV_PILL_CONFIG_READY, &ready);
        heartbeat_update();
        quit_if_signalled(&helper);
    }
    syslog(LOG_INFO, "pill config is now available");
    client_disable_change_tracking();
}

void bring_up_audio(const char *output)
{
    if (!music_pattern_compile()) {
        syslog(LOG_ERR, "Failed to load mp3 regex compiler");
        return;
    }
    playlists_reload();
    mixer_open(output);
    if (!pulse_open(output))
        exit(1);
    uint32_t level = 0;
    if (client_get_int(SV_AUDIO_VOLUME_LEVEL, &level))
        volume_set_last_level(level);
}


// The standby volume and, when standby music is on, its source.
void apply_standby(void)
{
    uint32_t volume = 0;
    if (client_get_int(SV_STANDBY_VOLUME, &volume))
        client_set_int(SV_AUDIO_VOLUME_LEVEL, volume, ORIGIN_AUDIO);
    uint8_t music = 0;
    uint32_t source = 0;
    if (client_get_bool(SV_STANDBY_MUSIC, &music) && music)
        client_get_int(SV_STANDBY_SOURCE, &source);
    client_set_int(SV_AUDIO_SOURCE, source, ORIGIN_AUDIO);
}

}  // namespace

// Called by the playback thread: the main loop then plays the next track.
void track_end_notify(void)
{
    uint64_t one = 1;
    if (write(helper.next_track_fd, &one, sizeof(one)) != static_cast<ssize_t>(sizeof(one)))
        syslog(LOG_ERR, "Failed to signal the end of a track: %s", strerror(errno));
}

int main(int argc, char **argv)
{
    openlog("centrald-audio", LOG_PID | LOG_PERROR, LOG_USER);
    if (argc < 2) {
        syslog(LOG_ERR, "Give unix socket path as argument");
        return 1;
    }
    helper.socket_path = argv[1];
    if (!quit_signals_install(&helper))
        return 1;
    helper.listen_fd = command_socket_open(helper.socket_path);
    if (helper.listen_fd < 0)
        return 1;
    sleep(1);
    quit_if_signalled(&helper);

    wait_for_equipment_configuration();
    locale_setup();

    helper.next_track_fd = eventfd(0, EFD_CLOEXEC);
    if (helper.next_track_fd < 0) {
        syslog(LOG_ERR, "Failed to create next track event fd: %s", strerror(errno));
        helper_exit(&helper);
    }
    const char *output = getenv("VYR_AUDIOOUT");
    bring_up_audio(output != nullptr ? output : "platform-sound-codec");
    gstplay_init();
    apply_standby();
    main_loop_run(&helper);
}
