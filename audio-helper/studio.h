// The studio interface: centrald's outputs 29 to 32 that step or select the
// external studio device's channel and volume, and the web-radio station
// that the studio channel picks in web-radio mode.
#pragma once

enum StudioPulse {
    STUDIO_PULSE_VOLUME_UP = 0,
    STUDIO_PULSE_VOLUME_DOWN = 1,
    STUDIO_PULSE_CHANNEL_UP = 2,
    STUDIO_PULSE_CHANNEL_DOWN = 3,
};

// Plays a pulse sequence on a detached thread. Waits while the previous
// sequence still runs, so sequences never overlap.
void studio_start_pulse(int sequence);
// Waits until a running sequence has ended (at most one sequence long).
void studio_wait_pulse(void);
// Time each output stays on and off; 300000 unless a test shortens it.
void studio_set_pulse_period(unsigned microseconds);
// Moves the studio channel by step (+1, -1 or 0, wrapping), drives the
// outputs or picks the station for the mode and writes the title.
void studio_switch_channel(int step);
// The current web-radio station, or null when studio_switch_channel left
// none. Valid until the next studio_switch_channel.
const char *studio_station_name(void);
const char *studio_station_address(void);
