// The driving side of pointer_events.h: a test that touches a program from
// outside sends a pointer action and waits until the program's probe counts
// one more press (or move) before it sends the next, however late a busy
// machine delivers it.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "patience.h"

// Runs `send`, then waits until `taken()` (the count the probe printed last)
// differs from what it was before; false when it never does.
template <typename Taken, typename Send>
bool landing(Taken taken, Send send)
{
    const std::string before = taken();
    send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(STEP_TIMEOUT_MS);
    while (taken() == before) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
