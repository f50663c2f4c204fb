/*
 * Builds the music and relax playlists and walks them for playback. A reload frees both lists and,
 * for each list, first asks the daemon for the user playlist. Its names are joined to the user
 * directory and refused when they resolve outside it. Only when that returns 0 (no list, an empty
 * one or a failed fetch) is the fixed directory scanned for regular files matching the music
 * pattern and then shuffled. Entries are heap copies owned by the global array until
 * playlists_free. Select, move and play all work on the index that the loaders set.
 */
#include "playlist.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <syslog.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio_source.h"
#include "client.h"
#include "file_name_list.h"
#include "gstplay.h"
#include "music_pattern.h"

// Both lists start empty with index -1, the same state that playlists_free restores.
Playlist playlists[PLAYLIST_COUNT] = {{0, nullptr, -1, 0}, {0, nullptr, -1, 0}};

namespace {

const char USER_DIRECTORY[] = "/audio/user/";
const char *const SCANNED_DIRECTORIES[PLAYLIST_COUNT] = {"/audio/music", "/audio/relax"};
const uint16_t USER_PLAYLISTS[PLAYLIST_COUNT] = {SV_PLAYLIST_MUSIC, SV_PLAYLIST_RELAX};
const size_t MAX_PATH_LENGTH = 4095;

// Appends a copy of path, cut to 4095 characters. 0 when memory ran out.
int append_entry(Playlist *list, const char *path)
{
    // Grows the array by one slot per entry. A failed strndup keeps the larger array but leaves
    // count unchanged, so the list stays consistent.
    char **entries = static_cast<char **>(realloc(list->entries, (list->count + 1) * sizeof(char *)));
    if (entries == nullptr)
        return 0;
    list->entries = entries;
    char *copy = strndup(path, MAX_PATH_LENGTH);
    if (copy == nullptr)
        return 0;
    list->entries[list->count++] = copy;
    return 1;
}

// Whether path, resolved lexically ("." and ".." taken as written, no link
// followed, the file need not exist), is the directory or lies below it.
// directory ends in "/".
bool stays_under(const char *path, const char *directory)
{
    // Example: "/audio/user/../etc/x" keeps audio and user, then ".." drops user, giving
    // "/audio/etc/x/", which fails. "/audio/user/a.mp3" gives "/audio/user/a.mp3/", which passes.
    // A ".." at the top is dropped.
    std::vector<std::string> kept;
    std::string component;
    for (const char *c = path;; ++c) {
        if (*c != '/' && *c != '\0') {
            component += *c;
            continue;
        }
        if (component == "..") {
            if (!kept.empty())
                kept.pop_back();
        } else if (!component.empty() && component != ".") {
            kept.push_back(component);
        }
        component.clear();
        if (*c == '\0')
            break;
    }
    std::string resolved;
    for (const std::string &part : kept)
        resolved += "/" + part;
    // The trailing slash lets the directory itself match and keeps a sibling such as
    // "/audio/userx" from passing as a bare prefix.
    resolved += "/";
    return resolved.compare(0, strlen(directory), directory) == 0;
}

bool is_regular_file(DIR *directory, const struct dirent *entry)
{
    // d_type is used when the file system fills it. Otherwise the entry is stat'ed relative to the
    // open directory without following links, so a symlink never counts as a regular file.
    if (entry->d_type != DT_UNKNOWN)
        return entry->d_type == DT_REG;
    struct stat st;
    return fstatat(dirfd(directory), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void playlists_free(void)
{
    for (Playlist &list : playlists) {
        for (int32_t i = 0; i < list.count; ++i)
            free(list.entries[i]);
        free(list.entries);
        list = {0, nullptr, -1, 0};
    }
}

void playlists_reload(void)
{
    playlists_free();
    for (int list = 0; list < PLAYLIST_COUNT; ++list) {
        // A loaded user playlist keeps its given order; only a scanned directory is shuffled.
        if (playlist_read_user(list))
            continue;
        playlist_scan_directory(SCANNED_DIRECTORIES[list], list);
        playlist_shuffle(list);
    }
}

int playlist_read_user(int list)
{
    uint64_t length = 0;
    // The first call, with a null buffer, only asks for the length. The second fills a buffer of
    // that size, and received may come back smaller.
    if (!client_get_buffer(USER_PLAYLISTS[list], nullptr, &length)) {
        syslog(LOG_ERR, "Failed to get playlist length for type %d from backend", list);
        return 0;
    }
    if (length == 0) {
        syslog(LOG_INFO, "no custom user playlist type %d supplied. using default", list);
        return 0;
    }
    char *buffer = static_cast<char *>(malloc(length));
    if (buffer == nullptr) {
        syslog(LOG_ERR, "Failed to allocate playlist buffer (%ld bytes): %s", static_cast<long>(length), strerror(errno));
        return 0;
    }
    uint64_t received = length;
    if (!client_get_buffer(USER_PLAYLISTS[list], buffer, &received)) {
        syslog(LOG_ERR, "Failed to get playlist type %d from backend", list);
        free(buffer);
        return 0;
    }
    FileNameList names = file_name_list_from_buffer(buffer, received);
    if (names.length == 0) {
        syslog(LOG_ERR, "Empty user playlist type %d supplied. using default", list);
        free(buffer);
        return 0;
    }
    Playlist *playlist = &playlists[list];
    size_t cursor = 0;
    const char *name;
    size_t name_length;
    while (file_name_list_next(&names, &cursor, &name, &name_length)) {
        char path[MAX_PATH_LENGTH + 1];
        // snprintf cuts the joined path to 4095 characters, and the check below runs on that cut
        // path.
        snprintf(path, sizeof(path), "%s%.*s", USER_DIRECTORY, static_cast<int>(name_length), name);
        if (!stays_under(path, USER_DIRECTORY)) {
            syslog(LOG_ERR, "Refused user playlist type %d entry outside %s: %.*s", list, USER_DIRECTORY,
                   static_cast<int>(name_length), name);
            continue;
        }
        // On memory failure the entries gathered so far are kept, and the list still counts as
        // loaded.
        if (!append_entry(playlist, path))
            break;
    }
    // If every entry was refused, the list is empty with index -1, yet 1 is returned, so no
    // directory scan replaces it.
    playlist->index = playlist->count > 0 ? 0 : -1;
    syslog(LOG_INFO, "read user playlist type %d. %d tracks", list, playlist->count);
    playlist->user = 1;
    free(buffer);
    return 1;
}

void playlist_scan_directory(const char *path, int list)
{
    DIR *directory = opendir(path);
    if (directory == nullptr) {
        syslog(LOG_ERR, "mp3: couldnt open type %i directory path %s", list, path);
        return;
    }
    Playlist *playlist = &playlists[list];
    while (const struct dirent *entry = readdir(directory)) {
        if (!is_regular_file(directory, entry) || !music_pattern_matches(entry->d_name))
            continue;
        char file[MAX_PATH_LENGTH + 1];
        snprintf(file, sizeof(file), "%s/%s", path, entry->d_name);
        if (!append_entry(playlist, file)) {
            syslog(LOG_ERR, "mp3: couldnt realloc titles: %s", strerror(errno));
            break;
        }
        // The index becomes 0 once a file is added. A directory without a match leaves the index
        // as it was.
        playlist->index = 0;
    }
    closedir(directory);
    playlist->user = 0;
}

void playlist_shuffle(int list)
{
    Playlist *playlist = &playlists[list];
    unsigned seed = 0;
    // A failed getrandom is only logged; the shuffle still runs.
    if (getrandom(&seed, sizeof(seed), 0) != static_cast<ssize_t>(sizeof(seed)))
        syslog(LOG_WARNING, "getrandom() for the playlist shuffle failed: %s", strerror(errno));
    for (int32_t i = 0; i + 1 < playlist->count; ++i) {
        int32_t r = rand_r(&seed);
        // Fisher-Yates step: j lies between i and count-1. Example: with count 3 and i 0, the
        // divisor is RAND_MAX/3+1, so any r from 0 to RAND_MAX gives a quotient of 0, 1 or 2.
        int32_t j = i + r / (RAND_MAX / (playlist->count - i) + 1);
        char *entry = playlist->entries[i];
        playlist->entries[i] = playlist->entries[j];
        playlist->entries[j] = entry;
    }
}

Playlist *playlist_select(uint32_t source)
{
    // The music bit is tested first, so a mask holding both bits plays music.
    if (source & SOURCE_MUSIC)
        return &playlists[PLAYLIST_MUSIC];
    if (source & SOURCE_RELAX)
        return &playlists[PLAYLIST_RELAX];
    syslog(LOG_ERR, "Unknown playlist type %d. Defaulting to music", static_cast<int>(source));
    return &playlists[PLAYLIST_MUSIC];
}

int playlist_move(Playlist *list, int step)
{
    if (list->index < 0 || list->count <= 0)
        return 0;
    // Adding count keeps the sum non-negative for step -1. Example: index 0, count 3 gives
    // (0-1+3)%3 = 2, the last entry.
    list->index = (list->index + step + list->count) % list->count;
    return 1;
}

void playlist_play_current(uint32_t source)
{
    const Playlist *list = playlist_select(source);
    // Uses the same guard as playlist_move; track_end_notify is passed so the end of the file is
    // reported.
    if (list->index >= 0 && list->count > 0)
        gstplay_play_file(list->entries[list->index], track_end_notify);
}
