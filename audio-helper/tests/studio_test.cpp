// Studio outputs, channel switching and web-radio stations against the
// daemon stand-in.
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "audio_source.h"
#include "client.h"
#include "output_bed.h"
#include "studio.h"
#include "webradio_record.h"

namespace {

// The studio outputs in the order of each BCD case's `outputs` array, so index i of a case is
// checked against OUTPUTS[i].
const uint16_t OUTPUTS[] = {SV_STUDIO_OUTPUT_1, SV_STUDIO_OUTPUT_2, SV_STUDIO_OUTPUT_3, SV_STUDIO_OUTPUT_4};

// Each test runs with a pulse period of PERIOD_US, so pulse timing and the order of output writes
// are known in advance.
class StudioOutputs : public OutputTest {
protected:
    void SetUp() override
    {
        OutputTest::SetUp();
        studio_set_pulse_period(PERIOD_US);
    }

    // The title is reset to "unchanged" each time, so a test can tell whether
    // studio_switch_channel wrote a title or left it alone.
    void set_channel(uint32_t mode, uint32_t count, uint32_t channel)
    {
        sim_set_int(bed.sim, SV_BCD_PULSE_SELECT, mode, 0);
        sim_set_int(bed.sim, SV_STUDIO_CHANNEL_COUNT, count, 0);
        sim_set_int(bed.sim, SV_STUDIO_CHANNEL, channel, 0);
        sim_set_string(bed.sim, SV_AUDIO_TRACK_NAME, "unchanged", 0);
    }

    static uint32_t stored_channel()
    {
        // 99 matches no expected channel, so a failed read fails the comparison instead of passing
        // by chance.
        uint32_t channel = 99;
        sim_get_int(bed.sim, SV_STUDIO_CHANNEL, &channel);
        return channel;
    }

    static std::string title()
    {
        std::string text;
        sim_get_string(bed.sim, SV_AUDIO_TRACK_NAME, &text);
        return text;
    }

    // The output writes of the journal as "ID=VALUE".
    static std::vector<std::string> output_writes()
    {
        // Only boolean writes are kept. Formatting them as "ID=VALUE" lets a whole pulse sequence
        // be compared as one list.
        std::vector<std::string> writes;
        for (const SimRequest &r : sim_journal(bed.sim)) {
            if (r.command == IPC_CMD_SET_BOOL)
                writes.push_back(std::to_string(r.id) + "=" + r.value);
        }
        return writes;
    }

    static const unsigned PERIOD_US = 30000;
};

TEST_F(StudioOutputs, PulseSequencesNeverOverlap)
{
    auto start = std::chrono::steady_clock::now();
    studio_start_pulse(STUDIO_PULSE_CHANNEL_UP);
    studio_start_pulse(STUDIO_PULSE_VOLUME_DOWN);
    // The second start waited for the whole first sequence: two periods.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(2 * PERIOD_US));
    studio_start_pulse(STUDIO_PULSE_CHANNEL_DOWN);
    // 10 is the length of the expected list below, as 8 is in the pulse-mode test.
    ASSERT_EQ(sim_journal_wait(bed.sim, IPC_CMD_SET_BOOL, -1, 10, WAIT_MS), 1);
    // Both channel pulses hold 29 on around their own output, 30 for up and 31 for down. The
    // volume-down pulse toggles 31 alone.
    const std::vector<std::string> expected = {"29=1", "30=1", "30=0", "29=0", "31=1", "31=0",
                                               "29=1", "31=1", "31=0", "29=0"};
    EXPECT_EQ(output_writes(), expected);
    // Every request of the test, reads included, must carry the audio origin.
    for (const SimRequest &r : sim_journal(bed.sim))
        EXPECT_EQ(r.origin, ORIGIN_AUDIO);
}

TEST_F(StudioOutputs, BcdChannelOnTheOutputs)
{
    struct Case {
        uint32_t channel;
        bool outputs[4];  // 29 to 32
    };
    // Outputs 30 to 32 carry the channel's three bits, lowest first. For example 5, binary 101,
    // gives 1, 0, 1.
    const Case cases[] = {
        {0, {0, 0, 0, 0}}, {1, {1, 1, 0, 0}}, {2, {1, 0, 1, 0}}, {3, {1, 1, 1, 0}},
        {4, {0, 0, 0, 1}}, {5, {1, 1, 0, 1}}, {6, {1, 0, 1, 1}}, {7, {1, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        set_channel(STUDIOMODE_BCD, 10, c.channel);
        studio_switch_channel(0);
        for (int i = 0; i < 4; ++i) {
            // The opposite of the expected value, so a failed read cannot pass.
            bool on = !c.outputs[i];
            sim_get_bool(bed.sim, OUTPUTS[i], &on);
            EXPECT_EQ(on, c.outputs[i]) << "channel " << c.channel << " output " << OUTPUTS[i];
        }
        // The stored channel counts from 0 and the title from 1.
        EXPECT_EQ(title(), "Kanal " + std::to_string(c.channel + 1));
    }
    // Channel 8 has no BCD code: the outputs stay, the title still follows.
    sim_journal_clear(bed.sim);
    set_channel(STUDIOMODE_BCD, 10, 8);
    studio_switch_channel(0);
    EXPECT_TRUE(output_writes().empty());
    EXPECT_EQ(title(), "Kanal 9");
}

TEST_F(StudioOutputs, ChannelWrapsAroundBothWays)
{
    struct Case {
        uint32_t channel;
        int step;
        uint32_t result;
    };
    // The count is 4 in every case, so 3 + 1 wraps to 0 and 0 − 1 wraps to 3. A step of 0 keeps
    // the channel.
    const Case cases[] = {{3, +1, 0}, {0, -1, 3}, {1, +1, 2}, {2, -1, 1}, {2, 0, 2}};
    for (const Case &c : cases) {
        set_channel(STUDIOMODE_BCD, 4, c.channel);
        studio_switch_channel(c.step);
        EXPECT_EQ(stored_channel(), c.result) << c.channel << " step " << c.step;
    }
}

TEST_F(StudioOutputs, PulseModeStepsTheChannelByPulses)
{
    set_channel(STUDIOMODE_PULSE, 4, 1);
    studio_switch_channel(+1);
    studio_switch_channel(-1);
    studio_switch_channel(0);
    // Eight writes make two four-write sequences. The +1 and −1 each pulse once, the 0 step adds
    // none, and the net channel stays 1.
    ASSERT_EQ(sim_journal_wait(bed.sim, IPC_CMD_SET_BOOL, -1, 8, WAIT_MS), 1);
    const std::vector<std::string> expected = {"29=1", "30=1", "30=0", "29=0", "29=1", "31=1", "31=0", "29=0"};
    EXPECT_EQ(output_writes(), expected);
    EXPECT_EQ(stored_channel(), 1u);
    EXPECT_EQ(title(), "Kanal 2");
}

TEST_F(StudioOutputs, WebRadioChannelPicksAStation)
{
    const char *entries[] = {"Radio Eins;http://one.example/stream", "Zwei;http://two.example/", ";http://nameless/"};
    size_t lengths[3];
    for (int i = 0; i < 3; ++i)
        lengths[i] = strlen(entries[i]);
    std::vector<uint8_t> buffer(WEBRADIO_BUFFER_SIZE);
    size_t length = 0;
    ASSERT_EQ(webradio_records_encode(entries, lengths, 3, buffer.data(), buffer.size(), &length), 1);
    buffer.resize(length);
    sim_set_buffer(bed.sim, SV_WEBRADIO_INFO, buffer, 0);

    struct Case {
        uint32_t channel;
        const char *name;  // null: no station
        const char *address;
        const char *title;
    };
    // Channel 2 has an empty name: the station is still found, but the title stays "unchanged".
    // Channels 3 and 4 lie within the count of 5 but beyond the three records, so they have no
    // station.
    const Case cases[] = {
        {0, "Radio Eins", "http://one.example/stream", "Radio Eins"},
        {1, "Zwei", "http://two.example/", "Zwei"},
        {2, "", "http://nameless/", "unchanged"},
        {3, nullptr, nullptr, "unchanged"},
        {4, nullptr, nullptr, "unchanged"},
    };
    for (const Case &c : cases) {
        set_channel(STUDIOMODE_WEBRADIO, 5, c.channel);
        studio_switch_channel(0);
        if (c.name == nullptr) {
            EXPECT_EQ(studio_station_address(), nullptr) << "channel " << c.channel;
        } else {
            ASSERT_NE(studio_station_address(), nullptr) << "channel " << c.channel;
            EXPECT_STREQ(studio_station_name(), c.name);
            EXPECT_STREQ(studio_station_address(), c.address);
        }
        EXPECT_EQ(title(), c.title) << "channel " << c.channel;
    }

    // A failed read of the stations leaves none rather than the old one.
    set_channel(STUDIOMODE_WEBRADIO, 5, 0);
    studio_switch_channel(0);
    // A station must exist first, so the null afterwards shows it was cleared rather than never
    // set.
    ASSERT_NE(studio_station_address(), nullptr);
    SimFault fault{SIM_FAULT_ERROR};
    fault.command = IPC_CMD_GET_BUFFER;
    fault.id = SV_WEBRADIO_INFO;
    sim_add_fault(bed.sim, fault);
    // The injected fault fails the stations read during this switch. The channel still moves from
    // 0 to 1.
    studio_switch_channel(+1);
    EXPECT_EQ(studio_station_address(), nullptr);
    EXPECT_EQ(stored_channel(), 1u);
}

TEST_F(StudioOutputs, UnknownModeOnlyMovesTheChannel)
{
    // Mode 3 is none of the named modes. The channel moves from 1 to 2, but no title or output is
    // written.
    set_channel(3, 4, 1);
    studio_switch_channel(+1);
    EXPECT_EQ(stored_channel(), 2u);
    EXPECT_EQ(title(), "unchanged");
    EXPECT_TRUE(output_writes().empty());
}

}  // namespace
