// The audio codec's ALSA simple mixer, which routes the studio line-in.
#pragma once

// Opens the mixer on the card named by VYR_AUDIOOUT, else "default".
// Failures are logged and leave no mixer (or an unloaded one).
void mixer_open(const char *card);
void mixer_close(void);
// Sets every playback (else capture) switch of the element; without a mixer
// nothing happens, a missing element is logged.
void mixer_set_switch(const char *element, int on);
// Switches the four studio routing paths off.
void studio_disable(void);
