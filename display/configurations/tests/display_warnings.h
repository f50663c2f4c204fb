// The Qt warnings of a display program run with the message pattern
// "qtmsg %{type}: %{message}", as the end-to-end tests judge them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// Qt Multimedia's GStreamer video sink gives up starting its surface when the
// GUI thread does not answer within its wait (a busy machine, a page still
// being built) and starts it with a later frame: the clip shows all the same,
// as the video road proves with a GUI thread blocked on purpose.
const char *const SURFACE_START_DEFERRED = "qtmsg warning: Failed to start video surface due to main thread blocked.";
// When the sink gave up for good, the pipeline stops with this error and the
// page starts the video again, as the video road proves too.
const char *const SURFACE_START_FAILED = "qtmsg warning: Error: \"Internal data stream error.\"";

// The warning, critical and fatal lines of the output but those two, the
// second only after the first.
inline std::vector<std::string> displayWarnings(const std::string &output)
{
    std::vector<std::string> warnings;
    std::istringstream lines(output);
    std::string line;
    bool deferred = false;
    while (std::getline(lines, line)) {
        const bool warning = line.rfind("qtmsg warning", 0) == 0 || line.rfind("qtmsg critical", 0) == 0 ||
                             line.rfind("qtmsg fatal", 0) == 0;
        if (line == SURFACE_START_DEFERRED)
            deferred = true;
        else if (warning && !(deferred && line == SURFACE_START_FAILED))
            warnings.push_back(line);
    }
    return warnings;
}
