// Name lists: file names joined by ":" in one buffer stateval, without a
// terminating separator. The text ends at the first NUL byte or at the end of
// the bytes received, whichever comes first; nothing beyond is ever read.
#pragma once

#include <cstddef>

// Length of the list's text within the `received` bytes of buffer.
size_t name_list_text_length(const char *buffer, size_t received);

// Walks the parts of a text of text_length bytes, empty parts included
// ("a::b:" gives "a", "", "b", ""). Start with *cursor = 0; each call
// returns 1 with the next part in *part / *part_length (not NUL-terminated),
// or 0 when the text is exhausted. An empty text has one empty part.
int name_list_next(const char *text, size_t text_length, size_t *cursor,
                   const char **part, size_t *part_length);
