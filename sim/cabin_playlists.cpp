// The playlists centrald keeps, edited by name on a display's command.
#include <algorithm>

#include "cabin.h"

namespace {

// Splits at each colon and drops empty pieces, so "a::b:" gives "a" and "b" and an empty text
// gives no names; the loop runs until start passes the end so that the last piece, which has no
// colon after it, is still taken.
std::vector<std::string> split_names(const std::string &text)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(':', start), text.size());
        if (end > start)
            names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

}  // namespace

// Puts one colon between names and none at either end, which is the form split_names reads back.
std::vector<uint8_t> cabin_name_list(const std::vector<std::string> &names)
{
    std::string joined;
    for (const std::string &each : names)
        joined += (joined.empty() ? "" : ":") + each;
    return std::vector<uint8_t>(joined.begin(), joined.end());
}

void cabin_playlist_edit(SimCabin *cabin, const PlaylistCommand &command)
{
    std::vector<uint8_t> bytes;
    sim_get_buffer(cabin->sim, command.list_id, &bytes);
    std::vector<std::string> names = split_names(std::string(bytes.begin(), bytes.end()));
    const std::string name = cabin_text(cabin, command.command_id);
    // Only the first match counts, so ADD never adds a second copy of a listed name or an empty
    // one, and UP on the first name or DOWN on the last changes nothing.
    auto at = std::find(names.begin(), names.end(), name);
    if (command.edit == EDIT_ADD && at == names.end() && !name.empty())
        names.push_back(name);
    else if (command.edit == EDIT_DELETE && at != names.end())
        names.erase(at);
    else if (command.edit == EDIT_UP && at != names.end() && at != names.begin())
        std::iter_swap(at, at - 1);
    else if (command.edit == EDIT_DOWN && at != names.end() && at + 1 != names.end())
        std::iter_swap(at, at + 1);
    // The list is written back even when no edit applied.
    sim_set_buffer(cabin->sim, command.list_id, cabin_name_list(names));
}
