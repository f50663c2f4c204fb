/*
 * Turns volume levels 0 to 10 into dB through VOLUME_DB_TABLE. The result goes either to the
 * PulseAudio sink, plus a per-source gain, or to the codec's studio path with the sink muted.
 * apply_volume reads the stored level and sends one studio volume pulse in pulse mode. It then
 * records the level in last_level for the next comparison. apply_voice_volume lowers or restores
 * the output around announcements.
 */
#include "volume.h"

#include <syslog.h>

#include "audio_source.h"
#include "client.h"
#include "gstplay.h"
#include "mixer.h"
#include "pulse_output.h"
#include "studio.h"

// Level 0, at −200, is below MUTE_DB, so it always mutes.
const double VOLUME_DB_TABLE[VOLUME_LEVEL_COUNT] = {-200, -60, -40, -30, -20, -15, -10, -8, -6, -3, 0};

namespace {

const double MUTE_DB = -120;
const char STUDIO_GAIN[] = "PGA";
const char STUDIO_BYPASS[] = "HP PGA Bypass";

uint32_t last_level = 0;

// In webradio mode the studio source plays through the sink instead.
bool studio_line_in(uint32_t source, uint32_t mode)
{
    return (source & SOURCE_STUDIO) && (mode == STUDIOMODE_PULSE || mode == STUDIOMODE_BCD);
}

void studio_silence(void)
{
    mixer_set_volume_db(STUDIO_BYPASS, -200);
    mixer_set_volume_db(STUDIO_GAIN, 0);
}

bool voice_active(void)
{
    uint8_t voice = 0;
    return client_get_bool(SV_VOICE_ACTIVE, &voice) && voice;
}

// Twice the stored adjustment, in dB; 0 when it cannot be read.
double doubled_gain(uint16_t id)
{
    float gain = 0;
    return client_get_float(id, &gain) ? 2.0 * gain : 0.0;
}

// The checks run in order, so a source with several bits set takes the first match.
double source_gain(uint32_t source, uint32_t mode)
{
    if (voice_active())
        return 0;
    if ((source & SOURCE_STUDIO) && mode == STUDIOMODE_WEBRADIO)
        return doubled_gain(SV_WEBRADIO_VOLUME_ADJ);
    if (source & SOURCE_MP3)
        return doubled_gain(SV_MP3_VOLUME_ADJ);
    if (source & SOURCE_BLUETOOTH)
        return doubled_gain(SV_BLUETOOTH_VOLUME_ADJ);
    return 0;
}

}  // namespace

double volume_level_db(uint32_t level)
{
    // Out-of-range levels are clamped: 15 reads entry 10, which is 0 dB.
    return VOLUME_DB_TABLE[level < VOLUME_LEVEL_COUNT ? level : VOLUME_LEVEL_COUNT - 1];
}

uint32_t volume_last_level(void)
{
    return last_level;
}

void volume_set_last_level(uint32_t level)
{
    last_level = level;
}

void output_set_volume_level(uint32_t source, uint32_t mode, double db)
{
    if (!output_ready())
        return;
    if (db <= MUTE_DB) {
        sink_set_mute(1);
        studio_silence();
        return;
    }
    if (studio_line_in(source, mode)) {
        float gain = 0;
        // If the read fails, the gain stays 0.
        client_get_float(SV_STUDIO_VOLUME_ADJ, &gain);
        sink_set_mute(1);
        mixer_set_volume_db(STUDIO_GAIN, gain);
        mixer_set_volume_db(STUDIO_BYPASS, db);
        return;
    }
    sink_set_mute(0);
    // For example, level 5 (−15 dB) with an MP3 adjustment of 1 gives −15 + 2 = −13 dB.
    sink_set_volume_db(db + source_gain(source, mode));
}

void apply_volume(uint32_t source, uint32_t mode)
{
    uint32_t level = 0;
    if (voice_active() || !client_get_int(SV_AUDIO_VOLUME_LEVEL, &level))
        return;
    // One pulse per change, whatever its size: going from 3 to 9 sends a single VOLUME_UP.
    if ((source & SOURCE_STUDIO) && mode == STUDIOMODE_PULSE && level != last_level)
        studio_start_pulse(level > last_level ? STUDIO_PULSE_VOLUME_UP : STUDIO_PULSE_VOLUME_DOWN);
    output_set_volume_level(source, mode, volume_level_db(level));
    last_level = level;
}

void apply_voice_volume(int on)
{
    uint32_t source = 0;
    uint32_t mode = 0;
    uint32_t level = 0;
    client_get_int(SV_AUDIO_SOURCE, &source);
    client_get_int(SV_BCD_PULSE_SELECT, &mode);
    client_get_int(SV_AUDIO_VOLUME_LEVEL, &level);
    if (!on) {
        apply_volume(source, mode);
        gstplay_set_volume(1.0f);
        return;
    }
    float voice_gain = 0;
    client_get_float(SV_VOICE_VOLUME_ADJ, &voice_gain);
    // The voice adjustment is added as stored, not doubled like the source gains.
    double db = volume_level_db(level) + voice_gain;
    if (studio_line_in(source, mode)) {
        studio_silence();
        // Passing source 0 skips the studio path and the source gains, so the sink plays at db.
        output_set_volume_level(0, mode, db);
    } else {
        gstplay_set_volume(0.2f);
        output_set_volume_level(source, mode, db);
    }
}
