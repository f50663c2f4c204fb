// Name lists (FileNameList): file names joined by ":" in one buffer stateval,
// without a terminating separator. The text ends at the first NUL byte or at
// the end of the bytes received, whichever comes first; nothing beyond is
// ever read.
#pragma once

#include <cstddef>

// The list's text within a received buffer; not NUL-terminated.
struct FileNameList {
    const char *text;
    size_t length;
};

// The list held in the `received` bytes of buffer.
FileNameList file_name_list_from_buffer(const char *buffer, size_t received);

// Walks the parts of the list, empty parts included ("a::b:" gives "a", "",
// "b", ""). Start with *cursor = 0; each call returns 1 with the next part in
// *part / *part_length (not NUL-terminated), or 0 when the list is exhausted.
// An empty list has one empty part.
int file_name_list_next(const FileNameList *list, size_t *cursor, const char **part, size_t *part_length);
