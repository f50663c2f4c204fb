// One table: what each command does for the source and studio mode that
// centrald holds when it arrives.
#include "dispatch.h"

#include <syslog.h>

#include "audio_source.h"
#include "client.h"
#include "gstplay.h"
#include "mixer.h"
#include "mute_timer.h"
#include "playlist.h"
#include "pulse_output.h"
#include "studio.h"
#include "volume.h"

namespace {

// Byte size of the local buffer that receives the Bluetooth track title.
const size_t BLUETOOTH_TRACK_SIZE = 200;

// Values read once per command and handed to every step, so all steps of a row see the same
// source, mode and voice flag.
struct Command {
    uint32_t source = 0;  // an unreadable value counts as 0
    uint32_t mode = 0;
    uint8_t voice = 0;
};

// Every table entry is one of these; a null entry ends a step list.
typedef void (*Step)(Command *c);

// ANY_SOURCE rows run whatever the source is; OFF is chosen when no source bit is set at all.
enum Branch { ANY_SOURCE, STUDIO_LINE, STUDIO_WEBRADIO, MP3, BLUETOOTH, OFF };

void read_source_and_mode(Command *c)
{
    client_get_int(SV_AUDIO_SOURCE, &c->source);
    client_get_int(SV_BCD_PULSE_SELECT, &c->mode);
}

void volume(Command *c) { apply_volume(c->source, c->mode); }
// Forces the studio source, so the studio test gets studio volume whatever source is set.
void studio_volume(Command *c) { apply_volume(SOURCE_STUDIO, c->mode); }
void voice_volume(Command *c) { apply_voice_volume(c->voice); }
void voice_on(Command *) { apply_voice_volume(1); }
void mute_off(Command *) { sink_set_mute(0); }
// Muted unless a voice announcement is active, so the announcement stays audible while the music
// stops.
void mute_unless_voice(Command *c) { sink_set_mute(!c->voice); }
void studio_on(Command *) { studio_enable(); }
void studio_off(Command *) { studio_disable(); }
void playing_on(Command *) { client_set_bool(SV_AUDIO_PLAYING, 1, ORIGIN_AUDIO); }
void playing_off(Command *) { client_set_bool(SV_AUDIO_PLAYING, 0, ORIGIN_AUDIO); }
void title_clear(Command *) { client_set_string(SV_AUDIO_TRACK_NAME, "", ORIGIN_AUDIO); }
void stop(Command *) { gstplay_stop(); }
void fadestop(Command *) { gstplay_fadestop(); }
void pause(Command *) { gstplay_pause(); }
void equalizer(Command *) { gstplay_update_equalizer(); }
void stream_full(Command *) { gstplay_set_volume(1.0f); }
void reload(Command *) { playlists_reload(); }
void channel_same(Command *) { studio_switch_channel(0); }
void channel_next(Command *) { studio_switch_channel(+1); }
void channel_prev(Command *) { studio_switch_channel(-1); }
void play_current(Command *c) { playlist_play_current(c->source); }
void bluetooth_source(Command *) { bluetooth_play_source(); }
void bluetooth_play(Command *) { client_trigger_action(SV_BLUETOOTH_PLAY, ORIGIN_AUDIO); }
void bluetooth_pause(Command *) { client_trigger_action(SV_BLUETOOTH_PAUSE, ORIGIN_AUDIO); }
void bluetooth_next(Command *) { client_trigger_action(SV_BLUETOOTH_NEXT, ORIGIN_AUDIO); }
void bluetooth_prev(Command *) { client_trigger_action(SV_BLUETOOTH_PREV, ORIGIN_AUDIO); }

// A voice announcement ended: the values may have changed meanwhile.
void reread(Command *c)
{
    uint32_t level = 0;
    // Refreshes c, so the volume step that follows in the VOICE_OFF row uses the current source
    // and mode.
    read_source_and_mode(c);
    client_get_int(SV_AUDIO_VOLUME_LEVEL, &level);
}

void studio_test_log(Command *) { syslog(LOG_INFO, "audio studio music test requested"); }

void standby_volume(Command *)
{
    uint32_t level = 0;
    // Written only when the standby volume could be read; otherwise the volume level stays as it
    // is.
    if (client_get_int(SV_VIDEO_STANDBY_VOLUME, &level))
        client_set_int(SV_AUDIO_VOLUME_LEVEL, level, ORIGIN_AUDIO);
}

// Lists that came from a user playlist keep their order.
void reshuffle(Command *)
{
    for (int list = PLAYLIST_MUSIC; list < PLAYLIST_COUNT; ++list) {
        if (!playlists[list].user)
            playlist_shuffle(list);
    }
}

void play_station(Command *)
{
    // A null address leaves playback untouched; a station stream is started without an end
    // notification.
    const char *address = studio_station_address();
    if (address != nullptr)
        gstplay_play_stream(address, nullptr);
}

// Stops the current track before moving, then plays the new entry with track_end_notify, so its
// end reaches the main loop. Nothing happens when the list has no current entry or is empty.
void move_track(Command *c, int step)
{
    Playlist *list = playlist_select(c->source);
    if (list->index < 0 || list->count < 1)
        return;
    gstplay_stop();
    playlist_move(list, step);
    gstplay_play_file(list->entries[list->index], track_end_notify);
}

void track_next(Command *c) { move_track(c, +1); }
void track_prev(Command *c) { move_track(c, -1); }

void bluetooth_title(Command *)
{
    char track[BLUETOOTH_TRACK_SIZE];
    uint64_t capacity = sizeof(track);
    // On failure the track name is left as it was.
    if (!client_get_string(SV_BLUETOOTH_TRACK, track, &capacity)) {
        syslog(LOG_ERR, "Failed to get bluetooth audio track");
        return;
    }
    client_set_string(SV_AUDIO_TRACK_NAME, track, ORIGIN_AUDIO);
}

void bluetooth_state(Command *c)
{
    uint8_t playing = 0;
    // The playing flag is copied only when it could be read; the title is updated either way.
    if (client_get_bool(SV_BLUETOOTH_PLAYING, &playing))
        client_set_bool(SV_AUDIO_PLAYING, playing, ORIGIN_AUDIO);
    bluetooth_title(c);
}

// An announcement stays audible; otherwise the sink is muted once the
// fade-out is over.
void mute_later(Command *c)
{
    if (c->voice)
        sink_set_mute(0);
    else
        mute_timer_arm();
}

// Matches every code; only the OFF row uses it, so every command in that branch does the same.
const int ANY_CODE = -1;
// Longest step list a row can hold; shorter lists end at the first null that aggregate
// initialisation fills in.
const int MAX_STEPS = 6;

struct Row {
    Branch branch;
    int code;
    Step steps[MAX_STEPS];
};

// find_row scans in order and takes the first match, so a second row with the same branch and code
// would never run. The steps of a row run left to right: PLAY in STUDIO_LINE selects the channel,
// sets voice volume, switches the studio on, then sets volume and reports playing. Rows with an
// empty list, such as EQUALIZER in STUDIO_LINE, exist so that the code is found and no unknown
// message is logged.
const Row ROWS[] = {
    {ANY_SOURCE, AUDIO_CMD_VOLUME, {volume}},
    {ANY_SOURCE, AUDIO_CMD_RESHUFFLE, {reshuffle}},
    {ANY_SOURCE, AUDIO_CMD_VIDEO_STANDBY, {studio_off, stop, standby_volume}},
    {ANY_SOURCE, AUDIO_CMD_VOICE_ON, {voice_on}},
    {ANY_SOURCE, AUDIO_CMD_VOICE_OFF, {reread, volume, stream_full}},
    {ANY_SOURCE, AUDIO_CMD_STUDIO_TEST, {studio_test_log, stop, studio_on, studio_volume}},
    {ANY_SOURCE, AUDIO_CMD_RELOAD_PLAYLISTS, {reload}},

    {STUDIO_LINE, AUDIO_CMD_PLAY, {channel_same, voice_volume, studio_on, volume, playing_on}},
    {STUDIO_LINE, AUDIO_CMD_RESTART, {channel_same, voice_volume, studio_on, volume, playing_on}},
    {STUDIO_LINE, AUDIO_CMD_PAUSE, {playing_off, studio_off}},
    {STUDIO_LINE, AUDIO_CMD_STOP, {playing_off, studio_off}},
    {STUDIO_LINE, AUDIO_CMD_NEXT, {channel_next}},
    {STUDIO_LINE, AUDIO_CMD_PREV, {channel_prev}},
    {STUDIO_LINE, AUDIO_CMD_EQUALIZER, {}},

    {STUDIO_WEBRADIO, AUDIO_CMD_PLAY, {mute_off, voice_volume, channel_same, play_station, playing_on}},
    {STUDIO_WEBRADIO, AUDIO_CMD_RESTART,
     {fadestop, mute_unless_voice, voice_volume, channel_same, play_station, playing_on}},
    {STUDIO_WEBRADIO, AUDIO_CMD_NEXT, {fadestop, mute_off, voice_volume, channel_next, play_station}},
    {STUDIO_WEBRADIO, AUDIO_CMD_PREV, {fadestop, mute_off, voice_volume, channel_prev, play_station}},
    {STUDIO_WEBRADIO, AUDIO_CMD_PAUSE, {mute_unless_voice, pause, playing_off}},
    {STUDIO_WEBRADIO, AUDIO_CMD_STOP, {mute_unless_voice, stop, playing_off}},
    {STUDIO_WEBRADIO, AUDIO_CMD_EQUALIZER, {equalizer}},

    {MP3, AUDIO_CMD_PLAY, {mute_off, voice_volume, volume, play_current}},
    {MP3, AUDIO_CMD_RESTART, {fadestop, mute_off, voice_volume, play_current}},
    {MP3, AUDIO_CMD_NEXT, {mute_off, voice_volume, track_next}},
    {MP3, AUDIO_CMD_PREV, {mute_off, voice_volume, track_prev}},
    {MP3, AUDIO_CMD_PAUSE, {mute_unless_voice, pause}},
    {MP3, AUDIO_CMD_STOP, {mute_unless_voice, fadestop}},
    {MP3, AUDIO_CMD_TITLE, {}},
    {MP3, AUDIO_CMD_EQUALIZER, {equalizer}},

    {BLUETOOTH, AUDIO_CMD_PLAY, {mute_off, voice_volume, bluetooth_source, bluetooth_play, bluetooth_state}},
    {BLUETOOTH, AUDIO_CMD_RESTART, {fadestop, mute_off, bluetooth_source, bluetooth_state}},
    {BLUETOOTH, AUDIO_CMD_PAUSE, {bluetooth_pause, mute_unless_voice, pause, playing_off}},
    {BLUETOOTH, AUDIO_CMD_NEXT, {bluetooth_next}},
    {BLUETOOTH, AUDIO_CMD_PREV, {bluetooth_prev}},
    {BLUETOOTH, AUDIO_CMD_STOP, {mute_unless_voice, stop, playing_off}},
    {BLUETOOTH, AUDIO_CMD_TITLE, {bluetooth_title}},
    {BLUETOOTH, AUDIO_CMD_EQUALIZER, {equalizer}},

    {OFF, ANY_CODE, {bluetooth_pause, playing_off, studio_off, title_clear, fadestop, mute_later}},
};

// What every command of a source branch does first, and how a code that the
// branch does not know is reported (null: silently ignored).
const int MAX_PRELUDE = 2;

// One entry per branch except ANY_SOURCE. The prelude runs before the row is looked up, so it also
// runs for a code that turns out to be unknown.
struct BranchStart {
    Branch branch;
    Step prelude[MAX_PRELUDE];
    const char *unknown;
};

// STUDIO_LINE first stops GStreamer playback and mutes unless a voice is active; the other sources
// switch the studio off; OFF has no prelude.
const BranchStart BRANCHES[] = {
    {STUDIO_LINE, {stop, mute_unless_voice}, "unknown audio ipc command for studio mode: %02x\n"},
    {STUDIO_WEBRADIO, {studio_off}, nullptr},
    {MP3, {studio_off}, "unknown audio ipc command for mp3 mode: %02x\n"},
    {BLUETOOTH, {studio_off}, nullptr},
    {OFF, {}, nullptr},
};

// Linear scan for the first row of the branch whose code matches or is ANY_CODE. The code is a
// uint8_t and so never equals -1; only the ANY_CODE test can match the OFF row.
const Row *find_row(Branch branch, uint8_t code)
{
    for (const Row &row : ROWS) {
        if (row.branch == branch && (row.code == code || row.code == ANY_CODE))
            return &row;
    }
    return nullptr;
}

void run_steps(const Step *steps, int count, Command *c)
{
    // Stops at count or at the first null step, whichever comes first.
    for (int i = 0; i < count && steps[i] != nullptr; ++i)
        steps[i](c);
}

// The source branch of a command; 0 when the command does nothing.
int choose_branch(const Command &c, Branch *branch)
{
    // Source bits are tested in the order studio, MP3, Bluetooth, so a mask with several bits
    // takes the first: source 6 (MP3 and Bluetooth) gives MP3.
    if (c.source & SOURCE_STUDIO) {
        if (c.mode == STUDIOMODE_PULSE || c.mode == STUDIOMODE_BCD) {
            *branch = STUDIO_LINE;
        } else if (c.mode == STUDIOMODE_WEBRADIO) {
            *branch = STUDIO_WEBRADIO;
        } else {
            // Any mode other than the three known ones drops the command after logging it.
            syslog(LOG_ERR, "Unknown studio mode %d", static_cast<int>(c.mode));
            return 0;
        }
    } else if (c.source & SOURCE_MP3) {
        *branch = MP3;
    } else if (c.source & SOURCE_BLUETOOTH) {
        *branch = BLUETOOTH;
    } else if (c.source == 0) {
        *branch = OFF;
    } else {
        // Reached for a mask with only other bits, such as 16 (SOURCE_MUSIC without SOURCE_MP3):
        // the command is dropped without a log.
        return 0;
    }
    return 1;
}

}  // namespace

// Source and mode are read first. An ANY_SOURCE row runs regardless of them and returns before the
// voice flag is read; otherwise the voice flag is read, a branch chosen, its prelude run and its
// row looked up.
void audio_dispatch_command(uint8_t code)
{
    Command c;
    read_source_and_mode(&c);
    const Row *row = find_row(ANY_SOURCE, code);
    if (row != nullptr) {
        run_steps(row->steps, MAX_STEPS, &c);
        return;
    }
    // Read only here, so ANY_SOURCE steps never see the voice flag set.
    client_get_bool(SV_VOICE_ACTIVE, &c.voice);
    Branch branch;
    if (!choose_branch(c, &branch))
        return;
    // Each branch has exactly one entry, so at most one prelude and one row run per command.
    for (const BranchStart &start : BRANCHES) {
        if (start.branch != branch)
            continue;
        run_steps(start.prelude, MAX_PRELUDE, &c);
        row = find_row(branch, code);
        if (row != nullptr)
            run_steps(row->steps, MAX_STEPS, &c);
        else if (start.unknown != nullptr)
            syslog(LOG_ERR, start.unknown, code);
    }
}
