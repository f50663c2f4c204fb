// The changed-id table behind client_get_next_changed. Each test runs in a
// process of its own, so tracking starts off as it does in a program.
#include <gtest/gtest.h>

#include "scripted_peer.h"

namespace {

class Tracking : public ::testing::Test {
protected:
    // Every request is answered after the notifications of `ids`.
    void notify_during_requests(std::initializer_list<uint16_t> notified)
    {
        // Kept in a member that the script reads through this at each request.
        ids = notified;
        peer.listen([this](const IpcFrame &request) {
            // Notifications come first and the answer last, so the client meets them while waiting
            // for its own reply.
            Bytes all;
            for (uint16_t id : ids) {
                Bytes frame = notification_frame(id);
                all.insert(all.end(), frame.begin(), frame.end());
            }
            Bytes answer = answer_frame(ipc_ok_code(request.code));
            all.insert(all.end(), answer.begin(), answer.end());
            return all;
        });
    }
    void start_tracking()
    {
        uint32_t id;
        // The first wait turns tracking on; with timeout 0 and nothing recorded it returns 0.
        ASSERT_EQ(client_get_next_changed(&id, 0), 0);
    }
    // Ids handed out until a wait comes back empty.
    std::vector<uint32_t> drain()
    {
        std::vector<uint32_t> handed;
        uint32_t id;
        while (client_get_next_changed(&id, 0) == 1)
            handed.push_back(id);
        return handed;
    }
    void TearDown() override { client_close(); }

    std::vector<uint16_t> ids;
    // Declared after ids so it is destroyed first, joining the serve thread before the ids it
    // reads go away.
    ScriptedPeer peer;
};

TEST_F(Tracking, RepeatedNotificationsOfOneIdAreHandedOutOnce)
{
    notify_during_requests({225, 225, 225});
    start_tracking();
    ASSERT_EQ(client_set_int(225, 1, 1), 1);
    // Three notifications of 225 in one reply give a single entry.
    EXPECT_EQ(drain(), std::vector<uint32_t>({225}));
}

TEST_F(Tracking, LowestIdFirst)
{
    notify_during_requests({300, 12});
    start_tracking();
    ASSERT_EQ(client_logout(), 1);
    // Recorded as 300 then 12, handed out as 12 first.
    EXPECT_EQ(drain(), std::vector<uint32_t>({12, 300}));
}

TEST_F(Tracking, OffUntilTheFirstWait)
{
    notify_during_requests({12});
    ASSERT_EQ(client_logout(), 1);
    // Notifications that arrive before any wait are not recorded.
    EXPECT_TRUE(drain().empty());
}

TEST_F(Tracking, DisabledTrackingDropsNotifications)
{
    notify_during_requests({12});
    start_tracking();
    client_disable_change_tracking();
    ASSERT_EQ(client_logout(), 1);
    EXPECT_TRUE(drain().empty());
    // Byte 8 of the first request is its code: the disable command went out before the logout.
    EXPECT_EQ(peer.requests().front()[8], 0x60);
}

TEST_F(Tracking, IdsOutsideTheTableAreNotRecorded)
{
    notify_during_requests({482, 1000, 481});
    start_tracking();
    ASSERT_EQ(client_logout(), 1);
    // 482 and 1000 fall outside the table; 481 is recorded.
    EXPECT_EQ(drain(), std::vector<uint32_t>({481}));
}

TEST_F(Tracking, NullIdPointerTouchesNothing)
{
    notify_during_requests({12});
    start_tracking();
    ASSERT_EQ(client_logout(), 1);
    // A null pointer returns 0 even with timeout 1000 and leaves 12 for the next wait.
    EXPECT_EQ(client_get_next_changed(nullptr, 1000), 0);
    EXPECT_EQ(drain(), std::vector<uint32_t>({12}));
}

TEST_F(Tracking, NotificationDuringTheWaitIsHandedOut)
{
    notify_during_requests({});
    start_tracking();
    peer.push(notification_frame(153));
    uint32_t id = 0;
    ASSERT_EQ(client_get_next_changed(&id, 5000), 1);
    EXPECT_EQ(id, 153u);
}

TEST_F(Tracking, UnexpectedFrameDuringTheWaitIsDropped)
{
    notify_during_requests({});
    start_tracking();
    // An answer frame that arrives outside any request is no notification: the wait returns 0 and
    // id stays 0.
    peer.push(answer_frame(0x1020, 1));
    uint32_t id = 0;
    EXPECT_EQ(client_get_next_changed(&id, 5000), 0);
    EXPECT_EQ(id, 0u);
}

TEST_F(Tracking, ARestartForgetsRecordedIds)
{
    notify_during_requests({12});
    start_tracking();
    ASSERT_EQ(client_logout(), 1);
    peer.hang_up();
    // The first wait after the hang-up reconnects with a fresh table.
    uint32_t id = 0;
    EXPECT_EQ(client_get_next_changed(&id, 0), 0);
    EXPECT_EQ(id, 0u);
    // The new connection still serves requests.
    EXPECT_EQ(client_logout(), 1);
}

}  // namespace
