#include "output_bed.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// With a 5000 ms timeout, wait_for checks 250 times in its loop and once more at the end.
const int POLL_STEP_MS = 20;

}  // namespace

int output_bed_start(OutputBed *bed, bool with_pulse)
{
    char dir[] = "/tmp/audio_output_XXXXXX";
    // mkdtemp replaces the XXXXXX in dir in place.
    if (mkdtemp(dir) == nullptr)
        return 0;
    bed->dir = dir;
    std::string socket = bed->dir + "/centrald.sock";
    bed->sim = sim_start(socket.c_str());
    if (bed->sim == nullptr)
        return 0;
    setenv("VYR_SOCKPATH", socket.c_str(), 1);
    if (!with_pulse)
        return 1;

    bed->sink = "codec_out_" + std::to_string(getpid());
    bed->raw_card = bed->sink + "_raw";
    bed->record = bed->dir + "/codec.record";
    std::string module = run_command("pactl load-module module-null-sink sink_name=" + bed->sink);
    // pactl prints the new module's index. Empty output gives -1, and start then returns 0.
    bed->module = module.empty() ? -1 : atoi(module.c_str());
    std::string config = bed->dir + "/asound.conf";
    std::ofstream out(config);
    out << "ctl_type.codecsim { lib \"" << CODEC_PLUGIN_PATH << "\" }\n"
        << "ctl." << bed->sink << " { type codecsim record \"" << bed->record << "\" db true }\n"
        << "ctl." << bed->raw_card << " { type codecsim record \"" << bed->record << "\" db false }\n";
    out.close();
    // The system alsa.conf is listed first, so the codec definitions are added on top of the
    // defaults.
    setenv("ALSA_CONFIG_PATH", ("/usr/share/alsa/alsa.conf:" + config).c_str(), 1);
    return bed->module >= 0;
}

void output_bed_stop(OutputBed *bed)
{
    if (bed->module >= 0)
        run_command("pactl unload-module " + std::to_string(bed->module));
    if (bed->sim != nullptr)
        sim_stop(bed->sim);
    bed->sim = nullptr;
    std::error_code ignored;
    if (!bed->dir.empty())
        std::filesystem::remove_all(bed->dir, ignored);
}

std::vector<std::string> codec_record(const OutputBed *bed)
{
    std::vector<std::string> lines;
    std::ifstream in(bed->record);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::map<std::string, std::string> codec_values(const OutputBed *bed)
{
    std::map<std::string, std::string> values;
    for (const std::string &line : codec_record(bed)) {
        size_t equals = line.find('=');
        // Later lines overwrite earlier ones, so the last write wins. A line without '=' gives
        // npos, which makes both key and value the whole line.
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

void codec_record_clear(const OutputBed *bed)
{
    // Opening with trunc empties the file, and it is closed when truncate goes out of scope.
    std::ofstream truncate(bed->record, std::ios::trunc);
}

long sink_volume(const OutputBed *bed)
{
    return sink_volume_raw(bed->sink);
}

int sink_muted(const OutputBed *bed)
{
    std::string text = run_command("pactl get-sink-mute " + bed->sink + " 2>/dev/null");
    if (text.find("yes") != std::string::npos)
        return 1;
    // "yes" is checked first. Output containing neither word, such as after a pactl failure, gives
    // -1.
    return text.find("no") != std::string::npos ? 0 : -1;
}

bool wait_for(int timeout_ms, bool (*condition)(const OutputBed *), const OutputBed *bed)
{
    for (int waited = 0; waited < timeout_ms; waited += POLL_STEP_MS) {
        if (condition(bed))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_STEP_MS));
    }
    // One last check after the deadline, so a condition that became true during the final sleep
    // still counts.
    return condition(bed);
}
