// Internal to the client library: the process-wide connection and the
// request cycle every typed call runs.
#pragma once

#include "client.h"

// The call's own stderr lines, printf formats taking the id; null members
// print nothing.
struct CallLines {
    const char *send_failed;
    const char *receive_failed;
};

// Runs under the client lock once the ok answer is in, before the lock is
// released (a buffer read takes its payload here). Returns 1 or 0.
typedef int (*OkAnswerStep)(const IpcFrame *answer, void *context);

// One request cycle: lock (interrupting a waiting thread), connection step,
// send the request and the payload of length request->value, read frames up
// to the answer while recording notifications, unlock. 1 on the ok answer.
int client_request(const IpcFrame *request, const void *payload, const CallLines *lines,
                   IpcFrame *answer, OkAnswerStep on_ok = nullptr, void *context = nullptr);

// Receives exactly length payload bytes into `into`, or drops them in pieces
// when into is null. On failure prints error_text and closes the connection.
// Only from an OkAnswerStep.
int client_receive_payload_locked(void *into, uint64_t length, const char *error_text);
