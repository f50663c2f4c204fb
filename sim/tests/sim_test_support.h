// Helpers of the stand-in's tests: a private socket directory, a started
// stand-in, and a raw frame connection that shows exactly what goes over
// the wire.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "client.h"
#include "sim.h"

class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string path(const std::string &name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

// A raw connection to the stand-in.
class RawClient {
public:
    explicit RawClient(const std::string &path);
    ~RawClient();
    bool connected() const { return fd_ >= 0; }
    // Sends a request frame and the payload after it.
    bool send(const IpcFrame &frame, const std::string &payload = std::string());
    bool send(uint16_t code, uint16_t id, uint64_t value = 0, uint32_t origin = 0);
    // Reads the next frame; false on end of stream or error (5 s receive limit).
    bool read(IpcFrame *frame);
    // Reads exactly length payload bytes.
    bool read_payload(size_t length, std::string *payload);
    // Reads frames until one that is no notification; counts the notifications.
    bool answer(IpcFrame *frame, int *notifications = nullptr);
    // True when nothing is waiting to be read right now.
    bool idle();
    bool at_end();

private:
    int fd_ = -1;
};

// A stand-in started on a private socket, with the client library pointed
// at it.
class StandInTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A control line the stand-in must take.
    void control(const std::string &line);
    // The stand-in's value of id as the control line "get" shows it.
    std::string stored(const char *id);
    // Until the stand-in's value of id reads `value`, for 5 s at most.
    bool becomes(const char *id, const std::string &value);

    TempDir dir;
    std::string path;
    Sim *sim = nullptr;
};
