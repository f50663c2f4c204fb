// The music and relax playlists of the MP3 source: the user playlist from
// centrald, or else every music file of a fixed directory, shuffled.
#pragma once

#include <cstdint>

enum PlaylistNumber { PLAYLIST_MUSIC = 0, PLAYLIST_RELAX = 1, PLAYLIST_COUNT = 2 };

struct Playlist {
    int32_t count;   // number of entries
    char **entries;  // absolute file paths, owned
    int32_t index;   // current entry; -1: nothing to play
    int32_t user;    // 1: from the user playlist, 0: from the directory scan
};

extern Playlist playlists[PLAYLIST_COUNT];

// Rebuilds both lists: the user playlist, else the shuffled directory.
void playlists_reload(void);
void playlists_free(void);
// 1 when the user playlist of list was loaded into it.
int playlist_read_user(int list);
// Appends the music files of the directory path to list.
void playlist_scan_directory(const char *path, int list);
// Shuffles the entries in place; the index stays.
void playlist_shuffle(int list);
// The list a source bit mask plays (music when it names none).
Playlist *playlist_select(uint32_t source);
// Moves the index by step (+1 or -1, wrapping); 0 when the list has nothing
// to play and nothing was moved.
int playlist_move(Playlist *list, int step);
// Plays the current entry of the selected list, with the end-of-track
// notification; nothing when the list is empty.
void playlist_play_current(uint32_t source);
