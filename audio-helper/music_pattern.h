// The pattern that tells music files in the music and relax directories.
#pragma once

// Compiles the pattern; 0 on failure (logged by the caller).
int music_pattern_compile(void);
void music_pattern_free(void);
// 1 when a directory entry's name is a music file name; 0 without a pattern.
int music_pattern_matches(const char *name);
