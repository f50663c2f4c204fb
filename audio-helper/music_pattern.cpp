/*
 * Decides whether a file name ends in .mp3 or .MP3 with one POSIX extended regex, compiled once
 * and shared by the whole process. Before a successful compile, or after music_pattern_free, every
 * name is reported as not matching.
 */
#include "music_pattern.h"

#include <regex.h>

namespace {

regex_t pattern;
bool compiled = false;

}  // namespace

int music_pattern_compile(void)
{
    // REG_NOSUB is enough because only match or no match is needed, not the match positions.
    compiled = regcomp(&pattern, "^.*\\.(mp3|MP3)$", REG_EXTENDED | REG_NOSUB) == 0;
    return compiled;
}

void music_pattern_free(void)
{
    if (compiled)
        regfree(&pattern);
    compiled = false;
}

int music_pattern_matches(const char *name)
{
    return compiled && regexec(&pattern, name, 0, nullptr, 0) == 0;
}
