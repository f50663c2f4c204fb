// The stand-in seen on the wire: several clients at once, notifications
// never inside an answer, injected faults, restarts.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

#include "sim_test_support.h"

namespace {

// Gives the tests a one-call request and answer. Notifications that arrive before the answer are
// skipped and counted, so each check looks only at the answer frame.
class Wire : public StandInTest {
protected:
    // Sends one request and returns its answer.
    IpcFrame ask(RawClient &client, uint16_t code, uint16_t id, uint64_t value = 0, int *notifications = nullptr)
    {
        // Initialised first, so the frame returned after a failed send or read is still a defined
        // one.
        IpcFrame answer;
        ipc_frame_init(&answer, 0, 0);
        // A nonzero value marks the request as a user write with ORIGIN_USER. Reads, and sets of
        // value 0, go out with origin 0.
        EXPECT_TRUE(client.send(code, id, value, value ? (uint32_t)ORIGIN_USER : 0u));
        EXPECT_TRUE(client.answer(&answer, notifications));
        return answer;
    }
};

// Four clients each write their own id 25 times at once. Every client except the quiet one must
// see a notification for every write, its own included, and the quiet one must see none.
TEST_F(Wire, SeveralClientsSeeEveryWrite)
{
    const uint16_t ids[] = {SV_ERROR_TYPE, SV_ERROR_USER, SV_ERROR_FEEDBACK, SV_SYSLOG_COUNT};
    // With 25 writes from each of 4 clients, every client other than index quiet expects 25 × 4 =
    // 100 notifications.
    const int writes = 25, clients = 4, quiet = 2;
    std::vector<std::unique_ptr<RawClient>> raw;
    for (int i = 0; i < clients; i++) {
        raw.emplace_back(new RawClient(path));
        ASSERT_TRUE(raw.back()->connected());
    }
    // Done before any thread starts, so the quiet client has tracking off before any write
    // happens.
    EXPECT_EQ(ask(*raw[quiet], IPC_CMD_DISABLE_CHANGE_TRACKING, 0).code, 0x1060);
    std::vector<int> seen(clients, 0);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; c++) {
        // Each thread touches only its own raw[c] and seen[c], so the counters need no lock; a
        // failed ASSERT leaves only this lambda.
        threads.emplace_back([&, c] {
            IpcFrame frame;
            int notifications = 0;
            for (int i = 1; i <= writes; i++) {
                ASSERT_TRUE(raw[c]->send(IPC_CMD_SET_INT, ids[c], (uint64_t)i, ORIGIN_USER));
                ASSERT_TRUE(raw[c]->answer(&frame, &notifications));
                ASSERT_EQ(frame.code, 0x1021);
                seen[c] += notifications;
            }
            // After its own writes, the thread reads on until it has counted all 100. The quiet
            // client skips this, because with nothing to read it would only wait out the 5 s
            // receive limit.
            while (c != quiet && seen[c] < writes * clients && raw[c]->read(&frame)) {
                ASSERT_EQ(frame.code, IPC_NOTIFY_CHANGED);
                seen[c]++;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int c = 0; c < clients; c++) {
        int late = 0;
        // Notifications still queued when the threads stop come before this read's answer and are
        // counted in late, so seen + late gives the full total.
        EXPECT_EQ(ask(*raw[c], IPC_CMD_GET_INT, ids[c], 0, &late).value, (uint64_t)writes);
        EXPECT_EQ(seen[c] + late, c == quiet ? 0 : writes * clients) << c;
    }
    EXPECT_EQ(sim_client_count(sim), clients);
}

TEST_F(Wire, NotificationsNeverSplitAnAnswerFromItsPayload)
{
    // The 3000-byte buffer is larger than one frame, so a notification slipped between the answer
    // and its bytes would corrupt the payload.
    std::vector<uint8_t> block(3000);
    for (size_t i = 0; i < block.size(); i++)
        block[i] = (uint8_t)(i % 251);
    ASSERT_EQ(sim_set_buffer(sim, SV_SYSLOG_MESSAGES, block, 0), 1);
    RawClient reader(path), writer(path);
    // Writes from the library side run at the same time as the reads below, so notifications may
    // be sent to the reader while an answer goes out.
    std::thread writes([&] {
        for (uint32_t i = 0; i < 300; i++)
            sim_set_int(sim, SV_SYSLOG_COUNT, i);
    });
    for (int i = 0; i < 100; i++) {
        IpcFrame answer = ask(reader, IPC_CMD_GET_BUFFER, SV_SYSLOG_MESSAGES);
        ASSERT_EQ(answer.magic, IPC_MAGIC);
        ASSERT_EQ(answer.code, 0x1032);
        // The answer's value gives the length of the payload that follows it.
        ASSERT_EQ(answer.value, block.size());
        std::string payload;
        ASSERT_TRUE(reader.read_payload(block.size(), &payload));
        ASSERT_EQ(payload, std::string(block.begin(), block.end()));
    }
    writes.join();
}

// One fault to arm with a control line, the request that triggers it, and the spoilt answer
// expected for it.
struct FaultCase {
    const char *line;
    uint16_t command;
    uint16_t id;
    uint16_t code;       // the spoilt answer's code
    bool magic;          // whether its magic is right
    int notifications;   // before it
};

// In each case only the first matching request gets the spoilt answer. In the notify-first case,
// three notifications come ahead of that answer.
const FaultCase FAULT_CASES[] = {
    {"fail error command=20 id=SV_LANGUAGE", IPC_CMD_GET_INT, SV_LANGUAGE, IPC_ERROR, true, 0},
    {"fail wrong-ok command=05", IPC_CMD_REVERT, 0, 0x1005, true, 0},
    {"fail wrong-ok command=20", IPC_CMD_GET_INT, SV_LANGUAGE, 0x1021, true, 0},
    {"fail wrong-ok command=32", IPC_CMD_GET_BUFFER, SV_SYSLOG_MESSAGES, 0x1033, true, 0},
    {"fail wrong-ok command=33", IPC_CMD_SET_BUFFER, SV_SYSLOG_MESSAGES, 0x1033, true, 0},
    {"fail bad-magic id=225", IPC_CMD_GET_INT, SV_LANGUAGE, 0x1020, false, 0},
    {"fail notify-first arg=3 notify=500", IPC_CMD_COMMIT, 0, 0x1006, true, 3},
};

TEST_F(Wire, FaultsSpoilOneAnswerThenServeNormally)
{
    RawClient client(path);
    // Without the notifications of its own writes; injected ones still come.
    EXPECT_EQ(ask(client, IPC_CMD_DISABLE_CHANGE_TRACKING, 0).code, 0x1060);
    // Three known bytes, so the GET_BUFFER case can check the payload after the normal answer.
    ASSERT_EQ(sim_set_buffer(sim, SV_SYSLOG_MESSAGES, {1, 2, 3}), 1);
    for (const FaultCase &c : FAULT_CASES) {
        std::string answer;
        // A rejected control line makes sim_control return something other than 1; its text goes
        // into answer and is printed.
        ASSERT_EQ(sim_control(sim, c.line, &answer), 1) << answer;
        int notifications = 0;
        IpcFrame spoilt = ask(client, c.command, c.id, 0, &notifications);
        EXPECT_EQ(spoilt.code, c.code) << c.line;
        EXPECT_EQ(spoilt.magic == IPC_MAGIC, c.magic) << c.line;
        EXPECT_EQ(notifications, c.notifications) << c.line;
        // Sending the same request again shows that the fault was used up by that one answer.
        IpcFrame normal = ask(client, c.command, c.id, 0, &notifications);
        EXPECT_EQ(normal.code, ipc_ok_code(c.command)) << c.line;
        EXPECT_EQ(notifications, 0) << c.line;
        if (c.command == IPC_CMD_GET_BUFFER) {  // only the good answer carries the payload
            std::string payload;
            ASSERT_TRUE(client.read_payload(3, &payload));
            EXPECT_EQ(payload, "\1\2\3");
        }
    }
}

// A fault matches only its own command and id pair. times = 2 spoils exactly two answers, and
// times = -1 keeps spoiling until sim_clear_faults.
TEST_F(Wire, FaultsMatchCommandIdAndCount)
{
    RawClient client(path);
    SimFault fault{};
    fault.kind = SIM_FAULT_ERROR;
    fault.command = IPC_CMD_SET_INT;
    fault.id = SV_LANGUAGE;
    fault.times = 2;
    sim_add_fault(sim, fault);
    // The same command with another id, and the same id with another command, both pass untouched.
    EXPECT_EQ(ask(client, IPC_CMD_SET_INT, SV_ERROR_TYPE, 4).code, 0x1021);
    EXPECT_EQ(ask(client, IPC_CMD_GET_INT, SV_LANGUAGE).code, 0x1020);
    EXPECT_EQ(ask(client, IPC_CMD_SET_INT, SV_LANGUAGE, 4).code, IPC_ERROR);
    EXPECT_EQ(ask(client, IPC_CMD_SET_INT, SV_LANGUAGE, 5).code, IPC_ERROR);
    EXPECT_EQ(ask(client, IPC_CMD_GET_INT, SV_LANGUAGE).value, 0u);  // refused writes change nothing
    EXPECT_EQ(ask(client, IPC_CMD_SET_INT, SV_LANGUAGE, 6).code, 0x1021);

    // The struct is reused with kind and times changed, so a second fault is added that never runs
    // out.
    fault.kind = SIM_FAULT_WRONG_OK;
    fault.times = -1;
    sim_add_fault(sim, fault);
    for (uint64_t value = 7; value < 10; value++)
        EXPECT_EQ(ask(client, IPC_CMD_SET_INT, SV_LANGUAGE, value).code, 0x1022);
    EXPECT_EQ(ask(client, IPC_CMD_GET_INT, SV_LANGUAGE).value, 9u);  // a spoilt answer, a done write
    sim_clear_faults(sim);
    EXPECT_EQ(ask(client, IPC_CMD_SET_INT, SV_LANGUAGE, 1).code, 0x1021);
}

// no-answer swallows a request without a reply; partial-close sends half a frame and closes. A new
// connection is still served after that.
TEST_F(Wire, SwallowedRequestAndHalfAnswer)
{
    RawClient client(path);
    std::string answer;
    ASSERT_EQ(sim_control(sim, "fail no-answer command=20", &answer), 1);
    ASSERT_TRUE(client.send(IPC_CMD_GET_INT, SV_LANGUAGE));
    // Had the swallowed GET_INT been answered, that answer would arrive first here and the code
    // check would fail.
    EXPECT_EQ(ask(client, IPC_CMD_GET_BOOL, SV_ERROR_ACTIVE).code, 0x1010);

    ASSERT_EQ(sim_control(sim, "fail partial-close", &answer), 1);
    ASSERT_TRUE(client.send(IPC_CMD_GET_INT, SV_LANGUAGE));
    std::string half;
    // Half a frame arrives, then the stream ends.
    EXPECT_TRUE(client.read_payload(IPC_FRAME_SIZE / 2, &half));
    EXPECT_TRUE(client.at_end());
    RawClient next(path);
    EXPECT_EQ(ask(next, IPC_CMD_GET_INT, SV_LANGUAGE).code, 0x1020);
}

TEST_F(Wire, DelayedAnswerBlocksNoOtherClient)
{
    RawClient slow(path), quick(path);
    EXPECT_EQ(ask(slow, IPC_CMD_DISABLE_CHANGE_TRACKING, 0).code, 0x1060);  // so only the answer can come
    std::string answer;
    ASSERT_EQ(sim_control(sim, "fail delay command=20", &answer), 1);
    ASSERT_TRUE(slow.send(IPC_CMD_GET_INT, SV_LANGUAGE));
    // Waits up to 5000 for the journal to show the delayed request, so quick's requests surely
    // come after it.
    ASSERT_EQ(sim_journal_wait(sim, IPC_CMD_GET_INT, SV_LANGUAGE, 1, 5000), 1);
    EXPECT_EQ(ask(quick, IPC_CMD_GET_INT, SV_LANGUAGE).code, 0x1020);
    EXPECT_EQ(ask(quick, IPC_CMD_SET_INT, SV_ERROR_TYPE, 3).code, 0x1021);
    // After quick has had two answers, slow still has nothing to read, so the delay held only
    // slow's answer.
    EXPECT_TRUE(slow.idle());
    IpcFrame late;
    // Waits, under the 5 s receive limit, for the delayed answer.
    ASSERT_TRUE(slow.answer(&late));
    EXPECT_EQ(late.code, 0x1020);
}

// An unknown command gets IPC_ERROR and the connection stays open for LOGOUT. A frame whose magic
// is not IPC_MAGIC closes the connection instead.
TEST_F(Wire, RefusesUnknownCommandsAndClosesOnBadMagic)
{
    RawClient client(path);
    EXPECT_EQ(ask(client, 0x99, SV_LANGUAGE).code, IPC_ERROR);
    EXPECT_EQ(ask(client, IPC_CMD_LOGOUT, 0).code, 0x1008);
    IpcFrame garbage;
    ipc_frame_init(&garbage, IPC_CMD_GET_INT, SV_LANGUAGE);
    garbage.magic = 0x1122334455667788ull;
    ASSERT_TRUE(client.send(garbage));
    EXPECT_TRUE(client.at_end());
    // No GET_INT in the journal: the frame with bad magic was never handled as a request.
    EXPECT_EQ(sim_journal_count(sim, IPC_CMD_GET_INT), 0);
}

TEST_F(Wire, RestartDropsClientsAndServesOn)
{
    RawClient first(path), second(path);
    // Waits until both connections are counted as clients, so the drop below covers both.
    ASSERT_EQ(sim_wait_clients(sim, 2, 5000), 1);
    sim_drop_connections(sim);
    EXPECT_TRUE(first.at_end());
    EXPECT_TRUE(second.at_end());
    EXPECT_EQ(sim_client_count(sim), 0);
    RawClient third(path);
    EXPECT_EQ(ask(third, IPC_CMD_GET_INT, SV_LANGUAGE).code, 0x1020);
    EXPECT_EQ(sim_client_count(sim), 1);

    sim_stop(sim);
    sim = nullptr;
    EXPECT_TRUE(third.at_end());
    struct stat info;
    // lstat fails, so stopping removed the socket file.
    EXPECT_NE(lstat(path.c_str(), &info), 0);
}

TEST_F(Wire, NeverReplacesAFileThatIsNoSocket)
{
    std::string file = dir.path("plain");
    FILE *out = fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    fputs("keep", out);
    fclose(out);
    // A plain file at the path makes the start fail, and the file keeps its four bytes of "keep".
    EXPECT_EQ(sim_start(file.c_str()), nullptr);
    struct stat info;
    ASSERT_EQ(lstat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 4);
}

}  // namespace
