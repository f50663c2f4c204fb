// The yardstick of the benchmarks: a 232-byte frame sent over a unix socket
// pair to a thread that echoes it back.
#pragma once

struct RawPingPong;

// Starts the echo thread; null on failure.
RawPingPong *raw_ping_pong_start(void);
// One round trip; 1 on success, 0 on failure.
int raw_ping_pong_round_trip(RawPingPong *ping_pong);
void raw_ping_pong_stop(RawPingPong *ping_pong);
