// The driving side of pointer_events.h: a test that touches a program from
// outside sends a pointer action and waits until the program's probe counts
// one more press (or move) before it sends the next, however late a busy
// machine delivers it.
#pragma once

#include <string>

#include "patience.h"

// Runs `send`, then waits until `taken()` (the count the probe printed last)
// differs from what it was before; false when it never does.
template <typename Taken, typename Send>
bool landing(Taken taken, Send send)
{
    const std::string before = taken();
    send();
    return waitUntil([&]() { return taken() != before; });
}
