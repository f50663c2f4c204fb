// Volume levels 0 to 10 and the gains of the sources and of voice
// announcements, applied to the PulseAudio sink or the codec's studio path.
#pragma once

#include <cstdint>

constexpr int VOLUME_LEVEL_COUNT = 11;
// Gain in dB of each level of SV_AUDIO_VOLUME_LEVEL.
extern const double VOLUME_DB_TABLE[VOLUME_LEVEL_COUNT];

// The table entry of a level; levels above 10 count as 10.
double volume_level_db(uint32_t level);

// The level applied last; start-up stores SV_AUDIO_VOLUME_LEVEL here.
uint32_t volume_last_level(void);
void volume_set_last_level(uint32_t level);

// Sets the output to db for the source: at or below -120 dB the sink is
// muted and the studio bypass silenced; the studio line-in in pulse or BCD
// mode goes through the codec path with the sink muted; anything else sets
// the sink to db plus the source's gain (none during a voice announcement).
void output_set_volume_level(uint32_t source, uint32_t mode, double db);

// Applies SV_AUDIO_VOLUME_LEVEL for the source and studio mode, with one
// studio volume pulse in pulse mode when the level changed. Nothing while a
// voice announcement is active or the level cannot be read.
void apply_volume(uint32_t source, uint32_t mode);
// on: the announcement's level on the sink (studio silenced, or the stream
// lowered to 0.2); off: apply_volume and the stream back at 1.0.
void apply_voice_volume(int on);
