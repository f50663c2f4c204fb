// Name lists of any bytes: the parts lie within the text, which lies within
// the bytes received, and joined by ":" they give the text back.
#include <cstring>
#include <string>
#include <vector>

#include "file_name_list.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Exactly the bytes received, so AddressSanitizer sees a read past them.
    std::vector<char> received(data, data + size);
    const FileNameList list = file_name_list_from_buffer(received.data(), size);
    FUZZ_CHECK(list.length <= size);
    FUZZ_CHECK(memchr(list.text, '\0', list.length) == nullptr);

    std::string joined;
    size_t cursor = 0;
    size_t parts = 0;
    const char *part;
    size_t part_length;
    while (file_name_list_next(&list, &cursor, &part, &part_length)) {
        FUZZ_CHECK(part >= list.text && part + part_length <= list.text + list.length);
        FUZZ_CHECK(memchr(part, ':', part_length) == nullptr);
        if (parts++)
            joined += ':';
        joined.append(part, part_length);
        FUZZ_CHECK(parts <= list.length + 1);
    }
    FUZZ_CHECK(joined == std::string(list.text, list.length));
    return 0;
}
