/*
 * Bounds a received buffer as a list and walks it part by part; parts point into the caller's
 * buffer, and the cursor is the only state kept between calls.
 */
#include "file_name_list.h"

#include <cstring>

FileNameList file_name_list_from_buffer(const char *buffer, size_t received)
{
    if (buffer == nullptr)
        return {"", 0};
    const void *nul = memchr(buffer, '\0', received);
    return {buffer, nul ? static_cast<size_t>(static_cast<const char *>(nul) - buffer) : received};
}

int file_name_list_next(const FileNameList *list, size_t *cursor, const char **part, size_t *part_length)
{
    // The cursor passes the length by one after the last part.
    if (*cursor > list->length)
        return 0;
    const char *start = list->text + *cursor;
    size_t rest = list->length - *cursor;
    const void *colon = rest ? memchr(start, ':', rest) : nullptr;
    size_t length = colon ? static_cast<size_t>(static_cast<const char *>(colon) - start) : rest;
    *part = start;
    *part_length = length;
    *cursor += length + 1;
    return 1;
}
