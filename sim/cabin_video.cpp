// The video playlists centrald keeps: a display names a file in a command
// value, centrald edits its list and announces it. The files of a USB stick,
// and the user's inactivity that starts the full-screen playlist.
#include "cabin.h"

namespace {

const PlaylistCommand PLAYLIST_COMMANDS[] = {
    {SV_VIDEO_PLAYLIST_START_ADD, SV_VIDEO_PLAYLIST_START, EDIT_ADD},
    {SV_VIDEO_PLAYLIST_END_ADD, SV_VIDEO_PLAYLIST_END, EDIT_ADD},
    {SV_VIDEO_PLAYLIST_START_DELETE, SV_VIDEO_PLAYLIST_START, EDIT_DELETE},
    {SV_VIDEO_PLAYLIST_END_DELETE, SV_VIDEO_PLAYLIST_END, EDIT_DELETE},
    {SV_VIDEO_PLAYLIST_START_MOVE_UP, SV_VIDEO_PLAYLIST_START, EDIT_UP},
    {SV_VIDEO_PLAYLIST_START_MOVE_DOWN, SV_VIDEO_PLAYLIST_START, EDIT_DOWN},
    {SV_VIDEO_PLAYLIST_END_MOVE_UP, SV_VIDEO_PLAYLIST_END, EDIT_UP},
    {SV_VIDEO_PLAYLIST_END_MOVE_DOWN, SV_VIDEO_PLAYLIST_END, EDIT_DOWN},
};

}  // namespace

void cabin_video_playlist_command(SimCabin *cabin, uint16_t id)
{
    for (const PlaylistCommand &command : PLAYLIST_COMMANDS)
        if (command.command_id == id)
            cabin_playlist_edit(cabin, command);
}

void cabin_video_usb(SimCabin *cabin, const std::vector<std::string> &names)
{
    sim_set_buffer(cabin->sim, SV_VIDEO_USB_FILE_LIST, cabin_name_list(names));
}

void cabin_video_activity(SimCabin *cabin)
{
    cabin_schedule(cabin, "video-idle", cabin->timing.idle_ms, [cabin] {
        if (!cabin_bool(cabin, SV_USER_INACTIVE_VIDEO))
            sim_set_bool(cabin->sim, SV_USER_INACTIVE_VIDEO, true);
    });
}
