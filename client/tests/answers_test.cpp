// How the client takes what the daemon answers: codes, texts, payloads and
// notifications, against a raw peer that answers exactly as scripted.
#include <gtest/gtest.h>

#include <cstring>

#include "scripted_peer.h"

namespace {

// Joins byte strings so one scripted reply can hold several frames and payload bytes back to back.
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The bytes cycle with period 251, so a payload read from a shifted offset differs from the
// expected one.
Bytes payload_of(size_t length)
{
    Bytes bytes(length);
    for (size_t i = 0; i < length; i++)
        bytes[i] = (uint8_t)(i % 251);
    return bytes;
}

class Answers : public ::testing::Test {
protected:
    // Every request is answered with the bytes last given, except get int,
    // which always answers 9 so a test can check the stream is in step.
    void SetUp() override
    {
        // Reads reply and int_answer under the same mutex that answer_with takes.
        peer.listen([this](const IpcFrame &request) {
            std::lock_guard<std::mutex> lock(mutex);
            return request.code == IPC_CMD_GET_INT && int_answer ? answer_frame(0x1020, 9) : reply;
        });
    }
    // Closing after each test makes the next one start on a new connection.
    void TearDown() override { client_close(); }

    void answer_with(Bytes bytes, bool fixed_int_answer = false)
    {
        std::lock_guard<std::mutex> lock(mutex);
        reply = std::move(bytes);
        int_answer = fixed_int_answer;
    }

    std::mutex mutex;
    Bytes reply;
    bool int_answer = false;
    ScriptedPeer peer;
};

struct CodeCase {
    const char *name;
    std::function<int()> call;
    uint16_t answer;
    int expected;
};

TEST_F(Answers, OnlyTheOkCodeSucceeds)
{
    uint32_t i;
    char text[8];
    uint64_t capacity;
    // Each call is checked against its own ok code: revert fails on 0x1005, the ok code of a state
    // action, and get int fails on IPC_ERROR and on a code one off.
    const CodeCase cases[] = {
        {"revert 0x1006", [] { return client_revert(); }, 0x1006, 1},
        {"revert 0x1005", [] { return client_revert(); }, 0x1005, 0},
        {"commit 0x1006", [] { return client_commit(); }, 0x1006, 1},
        {"set buffer 0x1032", [] { return client_set_buffer(398, "ab", 2, 2); }, 0x1032, 1},
        {"set buffer 0x1033", [] { return client_set_buffer(398, "ab", 2, 2); }, 0x1033, 0},
        {"action 0x1005", [] { return client_trigger_action(12, 1); }, 0x1005, 1},
        {"action 0x1001", [] { return client_trigger_action(12, 1); }, 0x1001, 0},
        {"get int error", [&] { return client_get_int(225, &i); }, IPC_ERROR, 0},
        {"get int wrong code", [&] { return client_get_int(225, &i); }, 0x1021, 0},
        {"set int 0x1021", [] { return client_set_int(225, 1, 1); }, 0x1021, 1},
        {"keepalive 0x105A", [] { return client_keepalive(388, 3000, 1); }, 0x105A, 1},
        {"logout 0x1008", [] { return client_logout(); }, 0x1008, 1},
        {"logout error", [] { return client_logout(); }, IPC_ERROR, 0},
        {"get string 0x1030",
         [&] {
             capacity = sizeof(text);
             return client_get_string(156, text, &capacity);
         },
         0x1030, 1},
    };
    for (const CodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        answer_with(answer_frame(c.answer));
        EXPECT_EQ(c.call(), c.expected);
    }
}

TEST_F(Answers, FailedGettersLeaveTheVariable)
{
    // The error answer carries 99 in value; none of it may reach the variables.
    answer_with(answer_frame(IPC_ERROR, 99));
    uint8_t b = 7;
    uint32_t i = 7;
    uint64_t l = 7;
    float f = 7;
    char text[8] = "keep";
    uint64_t capacity = sizeof(text);
    EXPECT_EQ(client_get_bool(153, &b), 0);
    EXPECT_EQ(client_get_int(225, &i), 0);
    EXPECT_EQ(client_get_long(160, &l), 0);
    EXPECT_EQ(client_get_float(104, &f), 0);
    EXPECT_EQ(client_get_string(156, text, &capacity), 0);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(i, 7u);
    EXPECT_EQ(l, 7u);
    EXPECT_EQ(f, 7.0f);
    EXPECT_STREQ(text, "keep");
    // A failed string read also keeps *capacity.
    EXPECT_EQ(capacity, sizeof(text));
}

TEST_F(Answers, BadMagicFailsAndKeepsTheConnection)
{
    Bytes bad = answer_frame(0x1020, 5);
    // Spoils the first byte of the scripted answer; the get int below must fail on it.
    bad[0] ^= 0xFF;
    answer_with(bad);
    uint32_t value = 0;
    EXPECT_EQ(client_get_int(225, &value), 0);
    answer_with(answer_frame(0x1020, 5));
    EXPECT_EQ(client_get_int(225, &value), 1);
    EXPECT_EQ(value, 5u);
    // Both requests went over the one connection: nothing was closed between.
    EXPECT_EQ(peer.requests().size(), 2u);
}

TEST_F(Answers, AuthenticateReturnsTheLevel)
{
    // The level is answer_frame's fifth argument; 3 comes back as the call's result, and an error
    // code returns 0 despite it.
    answer_with(answer_frame(0x1007, 0, nullptr, 0, 3));
    EXPECT_EQ(client_authenticate("code"), 3);
    answer_with(answer_frame(0x1007, 0, nullptr, 0, 0));
    EXPECT_EQ(client_authenticate("wrong"), 0);
    answer_with(answer_frame(IPC_ERROR, 0, nullptr, 0, 3));
    EXPECT_EQ(client_authenticate("code"), 0);
}

TEST_F(Answers, NotificationsBeforeTheAnswerAreNotTakenForIt)
{
    // Two notifications precede the answer in one reply; the cycle must queue them in order and
    // still return 42.
    answer_with(concat({notification_frame(12), notification_frame(300), answer_frame(0x1020, 42)}));
    uint32_t id;
    EXPECT_EQ(client_get_next_changed(&id, 0), 0);  // tracking on
    uint32_t value = 0;
    ASSERT_EQ(client_get_int(225, &value), 1);
    EXPECT_EQ(value, 42u);
    ASSERT_EQ(client_get_next_changed(&id, 1000), 1);
    EXPECT_EQ(id, 12u);
    ASSERT_EQ(client_get_next_changed(&id, 1000), 1);
    EXPECT_EQ(id, 300u);
    EXPECT_EQ(client_get_next_changed(&id, 0), 0);
}

struct StringCase {
    const char *name;
    size_t stored;
    uint64_t capacity;
    size_t copied;
};

TEST_F(Answers, StringIsCutToTheBufferAndReportsTheStoredLength)
{
    // copied is min(stored, capacity - 1): the last byte is kept for the NUL.
    const StringCase cases[] = {
        {"250 into 200", 250, 200, 199},
        {"6 into 5", 6, 5, 4},
        {"3 into 200", 3, 200, 3},
        {"199 into 200", 199, 200, 199},
    };
    for (const StringCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::string stored(c.stored, 's');
        answer_with(answer_frame(0x1030, c.stored, stored.c_str()));
        // Prefilled with 'X' so the check below sees the zero fill reach the last byte.
        std::vector<char> buffer(c.capacity, 'X');
        uint64_t capacity = c.capacity;
        ASSERT_EQ(client_get_string(156, buffer.data(), &capacity), 1);
        EXPECT_EQ(std::string(buffer.data()), std::string(c.copied, 's'));
        EXPECT_EQ(std::vector<char>(buffer.begin() + (long)c.copied, buffer.end()),
                  std::vector<char>(c.capacity - c.copied, 0));
        // capacity reports the stored length even when the text was cut, e.g. 250 after a read
        // into 200.
        EXPECT_EQ(capacity, c.stored);
    }
}

TEST_F(Answers, StringIntoZeroCapacityWritesNothing)
{
    answer_with(answer_frame(0x1030, 5, "hello"));
    char text[1] = {'X'};
    uint64_t capacity = 0;
    ASSERT_EQ(client_get_string(156, text, &capacity), 1);
    // A zero capacity leaves the text untouched and the reported length at 0, not 5.
    EXPECT_EQ(text[0], 'X');
    EXPECT_EQ(capacity, 0u);
}

struct BufferCase {
    const char *name;
    size_t payload;
    bool with_buffer;
    uint64_t capacity;
    uint64_t reported;
};

// After each read the next frame on the stream (a notification, then the
// answer of a second request) must be read from a frame boundary.
TEST_F(Answers, BufferIsFilledOrDroppedUpToTheFrameBoundary)
{
    // reported is the full payload when nothing can be stored, otherwise min(capacity, payload):
    // 300 into 100 reports 100.
    const BufferCase cases[] = {
        {"no buffer, 3000", 3000, false, 0, 3000},
        {"1000 buffer, 300", 300, true, 1000, 300},
        {"100 buffer, 300", 300, true, 100, 100},
        {"zero capacity, 2500", 2500, true, 0, 2500},
        {"empty payload", 0, true, 10, 0},
    };
    for (const BufferCase &c : cases) {
        SCOPED_TRACE(c.name);
        Bytes payload = payload_of(c.payload);
        // Each reply puts notification 77 right after the payload; get int is answered 9 on its
        // own, so reading 9 shows the stream was in step.
        answer_with(concat({answer_frame(0x1032, c.payload), payload, notification_frame(77)}), true);
        Bytes buffer(c.capacity, 0xEE);
        uint64_t capacity = c.capacity;
        ASSERT_EQ(client_get_buffer(398, c.with_buffer ? buffer.data() : nullptr, &capacity), 1);
        EXPECT_EQ(capacity, c.reported);
        if (c.with_buffer && c.capacity > 0) {
            size_t filled = std::min<size_t>(c.capacity, c.payload);
            EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + (long)filled), Bytes(payload.begin(), payload.begin() + (long)filled));
            // Bytes past the filled part keep 0xEE: nothing is written beyond the payload.
            EXPECT_EQ(Bytes(buffer.begin() + (long)filled, buffer.end()), Bytes(c.capacity - filled, 0xEE));
        }
        uint32_t value = 0;
        ASSERT_EQ(client_get_int(225, &value), 1);
        EXPECT_EQ(value, 9u);
    }
}

TEST_F(Answers, BufferWithoutCapacityPointerSendsNothing)
{
    answer_with(answer_frame(0x1032));
    EXPECT_EQ(client_get_buffer(398, nullptr, nullptr), 0);
    EXPECT_TRUE(peer.requests().empty());
}

TEST_F(Answers, PayloadCutShortFailsAndReconnects)
{
    // Promises 500 payload bytes but sends 100 and hangs up, so the payload read fails midway.
    answer_with(concat({answer_frame(0x1032, 500), payload_of(100)}), true);
    peer.hang_up_after_reply(true);
    Bytes buffer(1000);
    uint64_t capacity = buffer.size();
    EXPECT_EQ(client_get_buffer(398, buffer.data(), &capacity), 0);
    // capacity stays at the caller's 1000 on failure.
    EXPECT_EQ(capacity, buffer.size());
    peer.hang_up_after_reply(false);
    uint32_t value = 0;
    // The next request gets the fixed 9, so the client reconnected and did not read leftover
    // bytes.
    EXPECT_EQ(client_get_int(225, &value), 1);
    EXPECT_EQ(value, 9u);
}

}  // namespace
