// Test bed of the audio helper's output code in the test process: the daemon
// stand-in on its real socket, a PulseAudio null sink of its own on the
// test run's server, and the codec stand-in selected by an ALSA
// configuration file that records every control written.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sim.h"
#include "test_media.h"

const int WAIT_MS = 5000;

struct OutputBed {
    std::string dir;     // private temporary directory, removed at the end
    Sim *sim = nullptr;  // the client library of this process talks to it
    std::string sink;    // null sink and codec card name, unique to the process
    std::string raw_card;  // a codec card whose volumes have no dB range
    std::string record;    // the codec stand-in's record of writes
    int module = -1;       // PulseAudio module of the sink
};

// Starts the stand-in and points VYR_SOCKPATH at it; with_pulse also loads
// the sink and points ALSA_CONFIG_PATH at the codec stand-in. 0 on failure.
int output_bed_start(OutputBed *bed, bool with_pulse);
void output_bed_stop(OutputBed *bed);

// The codec writes recorded so far, "CONTROL=V0[,V1]" each (the simple
// mixer writes a stereo control once per channel and skips unchanged
// values); the last values per control; and clearing the record.
std::vector<std::string> codec_record(const OutputBed *bed);
std::map<std::string, std::string> codec_values(const OutputBed *bed);
void codec_record_clear(const OutputBed *bed);
// The sink's first-channel volume (PulseAudio's raw value) and mute flag as
// pactl reports them; -1 when pactl fails.
long sink_volume(const OutputBed *bed);
int sink_muted(const OutputBed *bed);
// Waits up to timeout_ms until condition holds.
bool wait_for(int timeout_ms, bool (*condition)(const OutputBed *), const OutputBed *bed);

// The bed that every test of the output test executable shares, and the base
// of their fixtures: skipped without the test run's PulseAudio server, with
// the codec record and the stand-in's journal cleared.
extern OutputBed bed;

class OutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (bed.sim == nullptr)
            GTEST_SKIP() << "needs the private PulseAudio server that scripts/test.sh starts (PULSE_SERVER)";
        codec_record_clear(&bed);
        sim_journal_clear(bed.sim);
    }
};
