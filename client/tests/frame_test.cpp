// The bytes a request puts on the wire, captured by a raw peer.
#include <gtest/gtest.h>

#include <cstring>

#include "scripted_peer.h"

namespace {

// The eight bytes each request frame must begin with; the tests compare them byte for byte and
// never interpret them.
Bytes magic_bytes()
{
    return {0xAA, 0x55, 0x36, 0x29, 0xA1, 0x80, 0x64, 0x23};
}

class FrameBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Answers each request with a frame carrying ipc_ok_code of the request's code, so every
        // call below succeeds and its request frame stays recorded.
        peer.listen([](const IpcFrame &request) { return answer_frame(ipc_ok_code(request.code)); });
    }
    void TearDown() override { client_close(); }

    // Yields empty bytes when nothing arrived, so the comparison fails instead of reading from an
    // empty vector.
    Bytes last_request()
    {
        std::vector<Bytes> all = peer.requests();
        return all.empty() ? Bytes() : all.back();
    }

    ScriptedPeer peer;
};

TEST_F(FrameBytes, GetIntOf225)
{
    uint32_t value;
    ASSERT_EQ(client_get_int(225, &value), 1);
    Bytes expected = magic_bytes();
    // Code 0x0020 and id 225 = 0x00E1, each two bytes little-endian at offsets 8 and 10; a get
    // carries no origin or value, so everything after them is zero.
    for (uint8_t b : {0x20, 0x00, 0xE1, 0x00})
        expected.push_back(b);
    expected.resize(IPC_FRAME_SIZE, 0);
    EXPECT_EQ(last_request(), expected);
}

TEST_F(FrameBytes, SetBoolTrueOf385WithOrigin3)
{
    ASSERT_EQ(client_set_bool(385, 1, ORIGIN_DISPLAY), 1);
    Bytes expected = magic_bytes();
    // Code 0x0011, id 385 = 0x0181, four zero bytes, origin 3 at offset 16, four zero bytes, then
    // value 1 at offset 24.
    for (uint8_t b : {0x11, 0x00, 0x81, 0x01, 0, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x01})
        expected.push_back(b);
    expected.resize(IPC_FRAME_SIZE, 0);
    EXPECT_EQ(last_request(), expected);
}

TEST_F(FrameBytes, LongTextIsCutWithFullLength)
{
    // 250 bytes do not fit the 200-byte text area at offset 32: the first 199 are kept and byte
    // 231 is a NUL, while the value field still holds the full length, 250 = 0xFA, 0x00 at offsets
    // 24 and 25.
    std::string text(250, 'x');
    ASSERT_EQ(client_set_string(156, text.c_str(), ORIGIN_USER), 1);
    Bytes bytes = last_request();
    ASSERT_EQ(bytes.size(), IPC_FRAME_SIZE);
    EXPECT_EQ(std::string(bytes.begin() + 32, bytes.begin() + 32 + 199), std::string(199, 'x'));
    EXPECT_EQ(bytes[231], 0);
    EXPECT_EQ(bytes[24], 250);
    EXPECT_EQ(bytes[25], 0);
}

TEST_F(FrameBytes, FloatTakesFourBytesAtOffset24)
{
    const float value = 1.5f;
    ASSERT_EQ(client_set_float(104, value, ORIGIN_USER), 1);
    Bytes bytes = last_request();
    uint8_t expected[4] = {0x00, 0x00, 0xC0, 0x3F};  // 1.5f, little-endian
    EXPECT_EQ(0, memcmp(&bytes[24], expected, 4));
    // The float fills only the low half of the eight-byte value field; bytes 28 to 31 stay zero.
    EXPECT_EQ(Bytes(bytes.begin() + 28, bytes.begin() + 32), Bytes(4, 0));
}

TEST_F(FrameBytes, ZeroLengthBufferSendsTheFrameAlone)
{
    // A null pointer and a non-null pointer with length 0 must both send the frame alone with
    // value 0.
    ASSERT_EQ(client_set_buffer(398, nullptr, 0, ORIGIN_AUDIO), 1);
    ASSERT_EQ(client_set_buffer(398, "abc", 0, ORIGIN_AUDIO), 1);
    uint32_t value;
    ASSERT_EQ(client_get_int(225, &value), 1);  // would misparse if a payload had been sent
    std::vector<Bytes> requests = peer.requests();
    ASSERT_EQ(requests.size(), 3u);
    // Byte 8 is the low byte of the command code and byte 24 the low byte of the value, which
    // carries the payload length.
    EXPECT_EQ(requests[0][8], IPC_CMD_SET_BUFFER);
    EXPECT_EQ(requests[0][24], 0);
    EXPECT_EQ(requests[2][8], IPC_CMD_GET_INT);
}

TEST_F(FrameBytes, BufferPayloadFollowsTheFrame)
{
    // 5000 bytes of (i * 7) modulo 256, many times a frame, so the peer only records them whole if
    // it reads value bytes after the frame.
    Bytes data(5000);
    for (size_t i = 0; i < data.size(); i++)
        data[i] = (uint8_t)(i * 7);
    ASSERT_EQ(client_set_buffer(398, data.data(), data.size(), ORIGIN_AUDIO), 1);
    std::vector<Bytes> payloads = peer.payloads();
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0], data);
}

// Expected fields after decoding; zero where a command carries no such field.
struct FieldCase {
    const char *name;
    std::function<int()> call;
    uint16_t code, id;
    uint32_t origin;
    uint64_t value;
};

// Every request carries exactly the fields of its command.
TEST_F(FrameBytes, FieldsPerCommand)
{
    uint8_t b;
    uint32_t i;
    uint64_t l;
    float f;
    // Gets and reads expect origin and value 0; revert, commit and logout send id 0 as well; set
    // long checks that a value above 32 bits survives.
    const FieldCase cases[] = {
        {"action", [] { return client_trigger_action(12, 1); }, 0x01, 12, 1, 0},
        {"get bool", [&] { return client_get_bool(153, &b); }, 0x10, 153, 0, 0},
        {"set int", [] { return client_set_int(386, 7, 1); }, 0x21, 386, 1, 7},
        {"get long", [&] { return client_get_long(160, &l); }, 0x50, 160, 0, 0},
        {"set long", [] { return client_set_long(382, 0x123456789ull, 3); }, 0x51, 382, 3, 0x123456789ull},
        {"get float", [&] { return client_get_float(104, &f); }, 0x40, 104, 0, 0},
        {"get int", [&] { return client_get_int(225, &i); }, 0x20, 225, 0, 0},
        {"keepalive", [] { return client_keepalive(388, 3000, 1); }, 0x5A, 388, 1, 3000},
        {"revert", [] { return client_revert(); }, 0x05, 0, 0, 0},
        {"commit", [] { return client_commit(); }, 0x06, 0, 0, 0},
        {"logout", [] { return client_logout(); }, 0x08, 0, 0, 0},
        {"read byte", [&] { return client_read_byte(5, &b); }, 0x02, 5, 0, 0},
        {"read 5b", [&] { return client_read_u64_5b(6, &l); }, 0x5B, 6, 0, 0},
        {"read 5c", [&] { return client_read_u64_5c(7, &l); }, 0x5C, 7, 0, 0},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.call(), 1);
        IpcFrame sent;
        Bytes bytes = last_request();
        ipc_frame_decode(bytes.data(), &sent);
        EXPECT_EQ(sent.magic, IPC_MAGIC);
        EXPECT_EQ(sent.code, c.code);
        EXPECT_EQ(sent.id, c.id);
        EXPECT_EQ(sent.origin, c.origin);
        EXPECT_EQ(sent.value, c.value);
        // The 200-byte text area from offset 32 and the ranges 12 to 15 and 20 to 23 belong to no
        // field of these commands and must stay zero.
        EXPECT_EQ(Bytes(bytes.begin() + 32, bytes.end()), Bytes(200, 0));
        EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 16), Bytes(4, 0));
        EXPECT_EQ(Bytes(bytes.begin() + 20, bytes.begin() + 24), Bytes(4, 0));
    }
}

TEST(OkCodes, RuleAndItsThreeExceptions)
{
    // Keepalive 0x5A → 0x105A and commit 0x06 → 0x1006 add 0x1000 to the code; trigger action 0x01
    // → 0x1005 and revert 0x05 → 0x1006 do not, and both buffer commands share 0x1032.
    EXPECT_EQ(ipc_ok_code(IPC_CMD_TRIGGER_ACTION), 0x1005);
    EXPECT_EQ(ipc_ok_code(IPC_CMD_REVERT), 0x1006);
    EXPECT_EQ(ipc_ok_code(IPC_CMD_COMMIT), 0x1006);
    EXPECT_EQ(ipc_ok_code(IPC_CMD_SET_BUFFER), 0x1032);
    EXPECT_EQ(ipc_ok_code(IPC_CMD_GET_BUFFER), 0x1032);
    EXPECT_EQ(ipc_ok_code(IPC_CMD_KEEPALIVE), 0x105A);
    EXPECT_EQ(ipc_ok_code(IPC_CMD_DISABLE_CHANGE_TRACKING), 0x1060);
}

TEST(Catalogue, OrderedByIdWithoutDuplicates)
{
    // Strictly increasing ids prove both the order and the absence of duplicates.
    for (int i = 1; i < STATEVAL_CATALOGUE_SIZE; i++)
        EXPECT_LT(STATEVAL_CATALOGUE[i - 1].id, STATEVAL_CATALOGUE[i].id) << STATEVAL_CATALOGUE[i].name;
    for (int i = 0; i < STATEVAL_CATALOGUE_SIZE; i++) {
        EXPECT_LT(STATEVAL_CATALOGUE[i].id, IPC_CHANGED_ID_COUNT);
        // Each id is below the changed-id table size and looks up exactly its own entry.
        EXPECT_EQ(stateval_info(STATEVAL_CATALOGUE[i].id), &STATEVAL_CATALOGUE[i]);
    }
    // Id 1 has no entry, so the lookup yields null.
    EXPECT_EQ(stateval_info(1), nullptr);
}

}  // namespace
