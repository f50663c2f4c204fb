// The connection against the daemon stand-in over its real socket: daemon
// gone, restarted or hanging, several threads, signals.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "scripted_peer.h"
#include "sim.h"

namespace {

class Connection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client is pointed at this test's own socket through VYR_SOCKPATH before any call
        // connects.
        path = temporary_socket_path(&dir);
        setenv("VYR_SOCKPATH", path.c_str(), 1);
    }
    void TearDown() override
    {
        // Runs even when a test failed midway, so no connection survives into the next test.
        client_close();
        if (sim)
            sim_stop(sim);
        rmdir(dir.c_str());
    }
    void start()
    {
        sim = sim_start(path.c_str());
        ASSERT_NE(sim, nullptr);
    }

    std::string dir, path;
    Sim *sim = nullptr;
};

TEST_F(Connection, DaemonAbsentFailsUntilItComes)
{
    uint32_t value = 17, id = 0;
    // With no daemon the getter fails and leaves 17, and the wait returns -1, not 0.
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 0);
    EXPECT_EQ(value, 17u);
    EXPECT_EQ(client_get_next_changed(&id, 100), -1);
    start();
    sim_set_int(sim, SV_LANGUAGE, 1);
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 1);
    EXPECT_EQ(value, 1u);
}

// Only a request that finds no daemon or loses the connection counts; an
// answer, even a refusal or a spoilt one, does not.
TEST_F(Connection, ConnectionFailuresAreCounted)
{
    struct Case {
        const char *what;
        SimFaultKind fault;  // SIM_FAULT_NOTIFY_FIRST: none that spoils the answer
        bool stopped;
        unsigned long counted;
    };
    const Case cases[] = {
        {"answered", SIM_FAULT_NOTIFY_FIRST, false, 0},
        {"refused", SIM_FAULT_ERROR, false, 0},
        {"bad magic", SIM_FAULT_BAD_MAGIC, false, 0},
        {"half an answer, then closed", SIM_FAULT_PARTIAL_CLOSE, false, 1},
        {"no daemon", SIM_FAULT_NOTIFY_FIRST, true, 1},
    };
    start();
    for (const Case &c : cases) {
        if (c.stopped) {
            sim_stop(sim);
            sim = nullptr;
        } else {
            sim_add_fault(sim, SimFault{c.fault, IPC_CMD_GET_INT, SV_LANGUAGE});
        }
        // Compared as a difference, since earlier requests in the process already moved the
        // counter.
        const unsigned long before = client_connection_failures();
        uint32_t value = 0;
        client_get_int(SV_LANGUAGE, &value);
        EXPECT_EQ(client_connection_failures() - before, c.counted) << c.what;
    }
}

TEST_F(Connection, RestartIsRepairedByTheNextRequest)
{
    start();
    uint32_t value = 0;
    ASSERT_EQ(client_set_int(SV_LANGUAGE, 1, ORIGIN_USER), 1);
    // Waiting until the sim has no clients makes sure the old socket is dead before the next
    // request uses it.
    sim_drop_connections(sim);
    ASSERT_EQ(sim_wait_clients(sim, 0, 5000), 1);
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 1);
    EXPECT_EQ(value, 1u);
}

TEST_F(Connection, WaiterSeesTheRestartAndReconnects)
{
    start();
    uint32_t id = 0;
    // A zero time-out wait connects and turns tracking on; the sim must then see one client.
    EXPECT_EQ(client_get_next_changed(&id, 0), 0);
    ASSERT_EQ(sim_wait_clients(sim, 1, 5000), 1);
    std::atomic<bool> done{false};
    std::thread waiter([&] {
        // With no time-out, only a lost connection ends this wait, and it returns -1.
        EXPECT_EQ(client_get_next_changed(&id, -1), -1);
        done = true;
    });
    // A waiter that had not reached its wait yet reconnects; drop it again.
    while (!done) {
        sim_drop_connections(sim);
        usleep(10000);
    }
    waiter.join();
    // After the failed wait, tracking is set up again on a new connection, and a changed bool is
    // reported with its id.
    EXPECT_EQ(client_get_next_changed(&id, 0), 0);
    ASSERT_EQ(sim_wait_clients(sim, 1, 5000), 1);
    sim_set_bool(sim, SV_ERROR_ACTIVE, true);
    EXPECT_EQ(client_get_next_changed(&id, 5000), 1);
    EXPECT_EQ(id, (uint32_t)SV_ERROR_ACTIVE);
}

TEST_F(Connection, HangingAnswerFailsAndTheLateAnswerIsNotTaken)
{
    start();
    sim_set_int(sim, SV_LANGUAGE, 1);
    SimFault hang = {};
    hang.kind = SIM_FAULT_DELAY;
    hang.command = IPC_CMD_GET_INT;
    hang.id = SV_LANGUAGE;
    sim_add_fault(sim, hang);
    uint32_t value = 0;
    // The delayed answer makes the call time out and fail, leaving value at 0.
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 0);
    EXPECT_EQ(value, 0u);
    sim_set_int(sim, SV_MAIN_PANEL_ACTIVE, 5);
    // The late answer to the first request is still due; getting 5 shows it was not taken for this
    // one.
    EXPECT_EQ(client_get_int(SV_MAIN_PANEL_ACTIVE, &value), 1);
    EXPECT_EQ(value, 5u);
}

// The waiter blocks without time-out, so only the turnstile can free it:
// a broken turnstile hangs this test until ctest's time-out.
TEST_F(Connection, RequestInterruptsAWaitingThread)
{
    start();
    sim_set_int(sim, SV_LANGUAGE, 1, 0);
    // Starts at 2, which is none of -1, 0 or 1, so the check below sees the wait's own result.
    std::atomic<int> waited{2};
    std::thread waiter([&] {
        uint32_t id = 0;
        waited = client_get_next_changed(&id, -1);
    });
    ASSERT_EQ(sim_wait_clients(sim, 1, 5000), 1);  // the waiter holds the lock now
    uint32_t value = 0;
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 1);
    EXPECT_EQ(value, 1u);
    waiter.join();
    // An interrupted wait returns 0, as after a time-out with no change.
    EXPECT_EQ(waited.load(), 0);
}

// A thread that waits for changes again and again, like the refresh thread.
class LoopingWaiter {
public:
    LoopingWaiter()
        : thread_([this] {
              uint32_t id;
              // stopping_ is checked only between waits, so stop() must set it before client_close
              // frees the current wait.
              while (!stopping_)
                  client_get_next_changed(&id, 1000);
          })
    {
    }
    void stop()
    {
        stopping_ = true;
        client_close();  // interrupts the last wait
        thread_.join();
    }

private:
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

TEST_F(Connection, ManyRequestsBesideALoopingWaiter)
{
    start();
    LoopingWaiter waiter;
    // Each set is read back at once; an answer mixed up between this thread and the waiter breaks
    // the equality.
    for (uint32_t i = 0; i < 200; i++) {
        uint32_t value = 0;
        ASSERT_EQ(client_set_int(SV_MAIN_PANEL_ACTIVE, i, ORIGIN_USER), 1);
        ASSERT_EQ(client_get_int(SV_MAIN_PANEL_ACTIVE, &value), 1);
        ASSERT_EQ(value, i);
    }
    waiter.stop();
}

TEST_F(Connection, CloseDoesNotRaceAWaitingThread)
{
    start();
    LoopingWaiter waiter;
    // Repeated closes while the waiter is between or inside its waits; afterwards a plain request
    // must still work.
    for (int i = 0; i < 50; i++)
        client_close();
    waiter.stop();
    uint32_t value = 0;
    sim_set_int(sim, SV_LANGUAGE, 1, 0);
    EXPECT_EQ(client_get_int(SV_LANGUAGE, &value), 1);
    EXPECT_EQ(value, 1u);
}

// An empty handler keeps SIGUSR1 from ending the process while still interrupting blocking calls.
void on_signal(int) {}

// Signals arrive without SA_RESTART, as a SIGCHLD handler may be installed.
class Interrupted : public Connection {
protected:
    void SetUp() override
    {
        Connection::SetUp();
        struct sigaction action = {};
        action.sa_handler = on_signal;
        // sa_flags is 0, so interrupted calls fail with EINTR rather than restart; the old action
        // is kept for TearDown.
        sigaction(SIGUSR1, &action, &previous);
        target = pthread_self();
        signaller = std::thread([this] {
            while (!stop) {
                // Signals the test thread, which runs the client calls, every 500 microseconds.
                pthread_kill(target, SIGUSR1);
                usleep(500);
            }
        });
    }
    void TearDown() override
    {
        stop = true;
        signaller.join();
        sigaction(SIGUSR1, &previous, nullptr);
        Connection::TearDown();
    }

    struct sigaction previous = {};
    pthread_t target;
    std::atomic<bool> stop{false};
    std::thread signaller;
};

TEST_F(Interrupted, SignalsDoNotBreakRequests)
{
    start();
    // 200000 bytes each way take many reads and writes, each one open to a signal.
    std::vector<uint8_t> big(200000, 0x5A);
    ASSERT_EQ(sim_set_buffer(sim, SV_SYSLOG_MESSAGES, big, 0), 1);
    for (int i = 0; i < 100; i++) {
        std::vector<uint8_t> read(big.size());
        uint64_t capacity = read.size();
        ASSERT_EQ(client_get_buffer(SV_SYSLOG_MESSAGES, read.data(), &capacity), 1);
        ASSERT_EQ(read, big);
        ASSERT_EQ(client_set_buffer(SV_SYSLOG_MESSAGES, big.data(), big.size(), ORIGIN_AUDIO), 1);
    }
}

TEST_F(Interrupted, SignalsDoNotBreakTheWait)
{
    start();
    uint32_t id = 0;
    // The full 300 ms must pass and return 0 despite the signals cutting into the wait.
    EXPECT_EQ(client_get_next_changed(&id, 300), 0);  // a whole time-out under signals
    std::thread notifier([this] {
        // The notification comes 200 ms in, well inside the 10-second wait.
        usleep(200000);
        sim_notify(sim, SV_ERROR_ACTIVE);
    });
    EXPECT_EQ(client_get_next_changed(&id, 10000), 1);
    EXPECT_EQ(id, (uint32_t)SV_ERROR_ACTIVE);
    notifier.join();
}

}  // namespace
