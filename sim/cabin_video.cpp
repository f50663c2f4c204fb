// The video playlists centrald keeps: a display names a file in a command
// value, centrald edits its list and announces it. The files of a USB stick,
// and the user's inactivity that starts the full-screen playlist.
#include <algorithm>

#include "cabin.h"

namespace {

enum PlaylistEdit { EDIT_ADD, EDIT_DELETE, EDIT_UP, EDIT_DOWN };

struct PlaylistCommand {
    uint16_t command;
    uint16_t list;
    PlaylistEdit edit;
};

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

// A name list: names joined by ":".
std::vector<std::string> names_of(const std::vector<uint8_t> &buffer)
{
    std::vector<std::string> names;
    std::string name;
    for (uint8_t byte : buffer) {
        if (byte == 0)
            break;
        if (byte != ':') {
            name += (char)byte;
            continue;
        }
        if (!name.empty())
            names.push_back(name);
        name.clear();
    }
    if (!name.empty())
        names.push_back(name);
    return names;
}

std::vector<uint8_t> buffer_of(const std::vector<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ":") + name;
    return std::vector<uint8_t>(text.begin(), text.end());
}

void edit_playlist(SimCabin *cabin, const PlaylistCommand &command)
{
    const std::string name = cabin_text(cabin, command.command);
    std::vector<uint8_t> buffer;
    sim_get_buffer(cabin->sim, command.list, &buffer);
    std::vector<std::string> names = names_of(buffer);
    auto at = std::find(names.begin(), names.end(), name);
    if (command.edit == EDIT_ADD && at == names.end() && !name.empty())
        names.push_back(name);
    else if (command.edit == EDIT_DELETE && at != names.end())
        names.erase(at);
    else if (command.edit == EDIT_UP && at != names.end() && at != names.begin())
        std::iter_swap(at, at - 1);
    else if (command.edit == EDIT_DOWN && at != names.end() && at + 1 != names.end())
        std::iter_swap(at, at + 1);
    else
        return;
    sim_set_buffer(cabin->sim, command.list, buffer_of(names));
}

}  // namespace

void cabin_video_playlist_command(SimCabin *cabin, uint16_t id)
{
    for (const PlaylistCommand &command : PLAYLIST_COMMANDS)
        if (command.command == id)
            edit_playlist(cabin, command);
}

void cabin_video_usb(SimCabin *cabin, const std::vector<std::string> &names)
{
    sim_set_buffer(cabin->sim, SV_VIDEO_USB_FILE_LIST, buffer_of(names));
}

void cabin_video_activity(SimCabin *cabin)
{
    cabin_schedule(cabin, "video-idle", cabin->timing.idle_ms, [cabin] {
        if (!cabin_bool(cabin, SV_USER_INACTIVE_VIDEO))
            sim_set_bool(cabin->sim, SV_USER_INACTIVE_VIDEO, true);
    });
}
