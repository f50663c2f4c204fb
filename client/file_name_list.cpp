#include "name_list.h"

#include <cstring>

size_t name_list_text_length(const char *buffer, size_t received)
{
    if (buffer == nullptr)
        return 0;
    const void *nul = memchr(buffer, '\0', received);
    return nul ? static_cast<size_t>(static_cast<const char *>(nul) - buffer) : received;
}

int name_list_next(const char *text, size_t text_length, size_t *cursor,
                   const char **part, size_t *part_length)
{
    // The cursor passes text_length by one after the last part.
    if (*cursor > text_length)
        return 0;
    const char *start = text_length ? text + *cursor : text;
    size_t rest = text_length - *cursor;
    const void *colon = rest ? memchr(start, ':', rest) : nullptr;
    size_t length = colon ? static_cast<size_t>(static_cast<const char *>(colon) - start) : rest;
    *part = start;
    *part_length = length;
    *cursor += length + 1;
    return 1;
}
