// The audio codec's ALSA simple mixer, which routes the studio line-in.
#pragma once

// Opens the mixer on the card named by VYR_AUDIOOUT, else "default".
// Failures are logged and leave no mixer (or an unloaded one).
void mixer_open(const char *card);
void mixer_close(void);
// Sets every playback (else capture) switch of the element; without a mixer
// nothing happens, a missing element is logged.
void mixer_set_switch(const char *element, int on);
// Sets the playback (else capture) volume of every channel of the element to
// dB, clamped into its dB range; without a dB range the raw value follows
// 10^(dB/10) between its minimum and maximum.
void mixer_set_volume_db(const char *element, double db);
// Switches the four studio routing paths on (logged) or off.
void studio_enable(void);
void studio_disable(void);
