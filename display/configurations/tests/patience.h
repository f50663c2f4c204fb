// How long a test waits for one step of a display. A busy machine (two
// shared cores, sanitizers) can take seconds for a frame, a tap or a round
// trip; every wait ends as soon as its state shows, so the margin costs a
// passing test nothing.
#pragma once

#include <chrono>
#include <thread>

constexpr int STEP_TIMEOUT_MS = 30000;

// Looks every 20 ms until `done()` holds; false when it has not by the end.
template <typename Done>
bool waitUntil(Done done, int timeoutMs = STEP_TIMEOUT_MS)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// QtTest's own waits give up after 5 s.
#ifdef QTRY_VERIFY
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), STEP_TIMEOUT_MS)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT((expr), (message), STEP_TIMEOUT_MS)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), (expected), STEP_TIMEOUT_MS)
#endif
