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

// A press at `position` ("X Y") let go a tenth of a second later, both in
// one pointer action so that no wait of the test falls between them: a hold
// the program's probe then names as running when the release came.
inline std::string shortHoldAction(const std::string &position)
{
    return "mousemove " + position + " sleep 0.05 mousedown 1 sleep 0.1 mouseup 1";
}
