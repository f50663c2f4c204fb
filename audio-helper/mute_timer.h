// The one-shot timer that mutes the sink about 1.5 s after a command found
// the source off, unless a later command replaced it.
#pragma once

// Replaces a pending timer by a new one; a failure is logged and leaves none.
void mute_timer_arm(void);
// The pending timer's descriptor, -1 while none is pending.
int mute_timer_fd(void);
// 1 when the pending timer has expired by now; it is then closed and none is
// pending. Asks the timer itself, so a timer armed after the last poll is
// never taken for the one that poll saw.
int mute_timer_take_expiry(void);
void mute_timer_close(void);
