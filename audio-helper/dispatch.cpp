#include "dispatch.h"

#include <syslog.h>

void audio_dispatch_command(uint8_t code)
{
    syslog(LOG_DEBUG, "audio command %u", static_cast<unsigned>(code));
}
