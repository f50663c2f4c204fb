// The stand-in's video playlists through the real client library: adds,
// deletes and moves by name, the files of a USB stick and the user's
// inactivity after the idle time.
#include <gtest/gtest.h>

#include <unistd.h>

#include "sim_test_support.h"

namespace {

class CabinVideo : public StandInTest {
protected:
    // The connection's next answer comes after the reactions to its last write.
    void synced()
    {
        uint32_t language;
        ASSERT_EQ(client_get_int(SV_VIDEO_LANGUAGE, &language), 1);
    }
};

struct Edit {
    const char *name;
    uint16_t command;
    const char *file;
    const char *start;  // the start list afterwards
    const char *end;    // the end list afterwards
};

class PlaylistEdit : public CabinVideo, public testing::WithParamInterface<Edit> {
};

// Both lists start as "vyr_a.webm:b.webm:c d.png" and "e.webm".
TEST_P(PlaylistEdit, ChangesItsListByName)
{
    const Edit &edit = GetParam();
    control("set SV_VIDEO_PLAYLIST_START vyr_a.webm:b.webm:c\\x20d.png");
    control("set SV_VIDEO_PLAYLIST_END e.webm");
    ASSERT_EQ(client_set_string(edit.command, edit.file, ORIGIN_USER), 1);
    synced();
    EXPECT_EQ(stored("SV_VIDEO_PLAYLIST_START"), edit.start);
    EXPECT_EQ(stored("SV_VIDEO_PLAYLIST_END"), edit.end);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PlaylistEdit,
    testing::Values(
        Edit{"StartAdd", SV_VIDEO_PLAYLIST_START_ADD, "f.webm", "vyr_a.webm:b.webm:c d.png:f.webm", "e.webm"},
        Edit{"StartAddPresent", SV_VIDEO_PLAYLIST_START_ADD, "b.webm", "vyr_a.webm:b.webm:c d.png", "e.webm"},
        Edit{"EndAdd", SV_VIDEO_PLAYLIST_END_ADD, "b.webm", "vyr_a.webm:b.webm:c d.png", "e.webm:b.webm"},
        Edit{"StartDelete", SV_VIDEO_PLAYLIST_START_DELETE, "b.webm", "vyr_a.webm:c d.png", "e.webm"},
        Edit{"EndDelete", SV_VIDEO_PLAYLIST_END_DELETE, "e.webm", "vyr_a.webm:b.webm:c d.png", ""},
        Edit{"DeleteUnknown", SV_VIDEO_PLAYLIST_START_DELETE, "x.webm", "vyr_a.webm:b.webm:c d.png", "e.webm"},
        Edit{"StartUp", SV_VIDEO_PLAYLIST_START_MOVE_UP, "c d.png", "vyr_a.webm:c d.png:b.webm", "e.webm"},
        Edit{"StartUpFirst", SV_VIDEO_PLAYLIST_START_MOVE_UP, "vyr_a.webm", "vyr_a.webm:b.webm:c d.png", "e.webm"},
        Edit{"StartDown", SV_VIDEO_PLAYLIST_START_MOVE_DOWN, "vyr_a.webm", "b.webm:vyr_a.webm:c d.png", "e.webm"},
        Edit{"StartDownLast", SV_VIDEO_PLAYLIST_START_MOVE_DOWN, "c d.png", "vyr_a.webm:b.webm:c d.png", "e.webm"},
        Edit{"EndUpOnly", SV_VIDEO_PLAYLIST_END_MOVE_UP, "e.webm", "vyr_a.webm:b.webm:c d.png", "e.webm"},
        Edit{"EndDownOnly", SV_VIDEO_PLAYLIST_END_MOVE_DOWN, "e.webm", "vyr_a.webm:b.webm:c d.png", "e.webm"}),
    [](const testing::TestParamInfo<Edit> &info) { return std::string(info.param.name); });

TEST_F(CabinVideo, UsbStickByControlLine)
{
    control("video-usb a.webm b\\x20c.png");
    EXPECT_EQ(stored("SV_VIDEO_USB_FILE_LIST"), "a.webm:b c.png");
    control("video-usb");
    EXPECT_EQ(stored("SV_VIDEO_USB_FILE_LIST"), "");
    std::string answer;
    EXPECT_EQ(sim_control(sim, "video-usb a:b.webm", &answer), 0);
    EXPECT_EQ(answer, "bad file name: a:b.webm");
}

// Each report of activity ends the inactivity and starts the idle time again.
TEST_F(CabinVideo, InactiveAfterTheIdleTimeWithoutActivity)
{
    control("timing idle=1000");
    ASSERT_EQ(client_set_long(SV_OUTER_LAST_ACTIVITY, 1, ORIGIN_USER), 1);
    synced();
    EXPECT_EQ(stored("SV_USER_INACTIVE_VIDEO"), "0");
    EXPECT_TRUE(becomes("SV_USER_INACTIVE_VIDEO", "1"));
    ASSERT_EQ(client_set_long(SV_INNER_LAST_ACTIVITY, 2, ORIGIN_USER), 1);
    synced();
    EXPECT_EQ(stored("SV_USER_INACTIVE_VIDEO"), "0");
    EXPECT_TRUE(becomes("SV_USER_INACTIVE_VIDEO", "1"));
}

}  // namespace
