/*
 * Drives the studio device through the daemon's boolean outputs and keeps the web-radio station
 * that the studio channel picks. Each pulse sequence runs on its own detached thread. The
 * sequences are serialized by a one-slot semaphore, taken by the starter and posted by the thread.
 * studio_switch_channel stores the wrapped new channel, then acts by the mode read from the
 * daemon: it writes the channel as BCD, starts a channel pulse, or loads the station record, and
 * then writes the title.
 */
#include "studio.h"

#include <libintl.h>
#include <pthread.h>
#include <semaphore.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "audio_source.h"
#include "client.h"
#include "webradio_record.h"

namespace {

// Outputs a sequence switches on in this order and off in the reverse order.
struct PulseSequence {
    // Slots past count stay zero and are never switched.
    uint16_t outputs[2];
    int count;
};

const PulseSequence PULSE_SEQUENCES[] = {
    {{SV_STUDIO_OUTPUT_2}, 1},                      // volume up
    {{SV_STUDIO_OUTPUT_3}, 1},                      // volume down
    {{SV_STUDIO_OUTPUT_1, SV_STUDIO_OUTPUT_2}, 2},  // channel up
    {{SV_STUDIO_OUTPUT_1, SV_STUDIO_OUTPUT_3}, 2},  // channel down
};
const int PULSE_SEQUENCE_COUNT = sizeof(PULSE_SEQUENCES) / sizeof(PULSE_SEQUENCES[0]);

const uint16_t STUDIO_OUTPUTS[] = {SV_STUDIO_OUTPUT_1, SV_STUDIO_OUTPUT_2, SV_STUDIO_OUTPUT_3,
                                   SV_STUDIO_OUTPUT_4};

// Read by each sequence thread for both the on and the off phase, so one sequence lasts twice this
// period.
unsigned pulse_period_us = 300000;

// Taken by the starter of a sequence and given back by its thread when the
// sequence has ended; a semaphore, since another thread releases it.
sem_t pulse_lock;
pthread_once_t pulse_lock_once = PTHREAD_ONCE_INIT;

struct Station {
    bool present;
    // Sized like the record's fields; copy_field keeps one byte less so the terminator fits.
    char name[sizeof(WebradioInfoRecord::name)];
    char address[sizeof(WebradioInfoRecord::address)];
};
Station station;
uint8_t station_buffer[WEBRADIO_BUFFER_SIZE];

void pulse_lock_init(void)
{
    // pshared 0 and an initial value of 1 allow one sequence at a time within this process.
    sem_init(&pulse_lock, 0, 1);
}

// Takes the pulse lock: waits while a sequence runs.
void take_pulse_lock(void)
{
    pthread_once(&pulse_lock_once, pulse_lock_init);
    // sem_wait is retried until it succeeds, so an interrupted wait never returns without the
    // lock.
    while (sem_wait(&pulse_lock) != 0) {
    }
}

void *play_sequence(void *argument)
{
    const PulseSequence *sequence = static_cast<const PulseSequence *>(argument);
    for (int i = 0; i < sequence->count; ++i)
        client_set_bool(sequence->outputs[i], 1, ORIGIN_AUDIO);
    // Example for channel up: output 1 then 2 on, a period, 2 then 1 off, a period. The second
    // pause keeps the next sequence from starting before the off phase has lasted a period.
    usleep(pulse_period_us);
    for (int i = sequence->count - 1; i >= 0; --i)
        client_set_bool(sequence->outputs[i], 0, ORIGIN_AUDIO);
    usleep(pulse_period_us);
    // Posting here, not in the starter, holds the next studio_start_pulse back until this sequence
    // ends.
    sem_post(&pulse_lock);
    return nullptr;
}

void copy_field(char *target, size_t size, const char *text, size_t length)
{
    // Example: size 4 and length 10 copy 3 bytes plus the terminator.
    if (length >= size)
        length = size - 1;
    memcpy(target, text, length);
    target[length] = '\0';
}

// Picks the station of channel from SV_WEBRADIO_INFO; a failed read leaves
// no station, so a stale one is never played for a new channel.
void select_station(int32_t channel)
{
    // Cleared first, so every early return below leaves no station.
    station.present = false;
    // received goes in as the buffer size and comes back as the number of bytes read.
    uint64_t received = sizeof(station_buffer);
    if (!client_get_buffer(SV_WEBRADIO_INFO, station_buffer, &received)) {
        syslog(LOG_ERR, "Failed to get webradio info from main process");
        return;
    }
    const char *name = nullptr;
    const char *address = nullptr;
    size_t name_length = 0;
    size_t address_length = 0;
    if (!webradio_record_get(station_buffer, received, channel, &name, &name_length, &address, &address_length)) {
        syslog(LOG_WARNING, "No webradio info specified. Can not switch channels");
        return;
    }
    copy_field(station.name, sizeof(station.name), name, name_length);
    copy_field(station.address, sizeof(station.address), address, address_length);
    station.present = true;
}

// BCD: bit 0 on outputs 1 and 2, bit 1 on outputs 1 and 3, bit 2 on output 4.
void write_bcd_channel(int32_t channel)
{
    uint8_t value = static_cast<uint8_t>(channel);
    // Values above 7 do not fit three bits and change nothing; channel -1 becomes 255 and is
    // ignored too.
    if (value > 7)
        return;
    // All four outputs go off first, then each set bit switches its outputs on. Example: channel 3
    // (bits 0 and 1) ends with outputs 1, 2 and 3 on.
    for (uint16_t output : STUDIO_OUTPUTS)
        client_set_bool(output, 0, ORIGIN_AUDIO);
    if (value & 1) {
        client_set_bool(SV_STUDIO_OUTPUT_1, 1, ORIGIN_AUDIO);
        client_set_bool(SV_STUDIO_OUTPUT_2, 1, ORIGIN_AUDIO);
    }
    if (value & 2) {
        client_set_bool(SV_STUDIO_OUTPUT_1, 1, ORIGIN_AUDIO);
        client_set_bool(SV_STUDIO_OUTPUT_3, 1, ORIGIN_AUDIO);
    }
    if (value & 4)
        client_set_bool(SV_STUDIO_OUTPUT_4, 1, ORIGIN_AUDIO);
}

}  // namespace

void studio_set_pulse_period(unsigned microseconds)
{
    pulse_period_us = microseconds;
}

void studio_wait_pulse(void)
{
    take_pulse_lock();
    // Taking the lock and giving it back at once returns only when no sequence holds it.
    sem_post(&pulse_lock);
}

void studio_start_pulse(int sequence)
{
    if (sequence < 0 || sequence >= PULSE_SEQUENCE_COUNT) {
        syslog(LOG_ERR, "Unknown studio pulse control command");
        return;
    }
    // Taken before the thread exists and released by that thread, so this call blocks while a
    // previous sequence runs.
    take_pulse_lock();
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    int error = pthread_create(&thread, &attributes, play_sequence,
                               const_cast<PulseSequence *>(&PULSE_SEQUENCES[sequence]));
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        syslog(LOG_ERR, "Failed to create studio pulse control thread: %s", strerror(error));
        // No thread will post the semaphore, so the lock is given back here.
        sem_post(&pulse_lock);
    }
}

void studio_switch_channel(int step)
{
    uint32_t count = 0;
    uint32_t stored = 0;
    client_get_int(SV_STUDIO_CHANNEL_COUNT, &count);
    client_get_int(SV_STUDIO_CHANNEL, &stored);
    int32_t channel = static_cast<int32_t>(stored) + step;
    // Wraps only at exactly count and -1, which covers steps of +1, -1 and 0. Example: count 4,
    // stored 3, step +1 gives 4, hence 0; stored 0, step -1 gives count-1 = 3.
    if (channel == static_cast<int32_t>(count))
        channel = 0;
    else if (channel == -1)
        channel = static_cast<int32_t>(count) - 1;
    // The channel is stored before the mode is read, so an unknown mode still changes it, but
    // writes no title.
    client_set_int(SV_STUDIO_CHANNEL, static_cast<uint32_t>(channel), ORIGIN_AUDIO);

    uint32_t mode = 0;
    client_get_int(SV_BCD_PULSE_SELECT, &mode);
    switch (mode) {
    case STUDIOMODE_BCD:
        write_bcd_channel(channel);
        break;
    case STUDIOMODE_WEBRADIO:
        select_station(channel);
        if (station.present && station.name[0] != '\0')
            client_set_string(SV_AUDIO_TRACK_NAME, station.name, ORIGIN_AUDIO);
        // Web-radio mode shows a non-empty station name as the title and skips the channel title.
        return;
    case STUDIOMODE_PULSE:
        // Step 0 re-asserts the channel without a pulse.
        if (step != 0)
            studio_start_pulse(step > 0 ? STUDIO_PULSE_CHANNEL_UP : STUDIO_PULSE_CHANNEL_DOWN);
        break;
    default:
        syslog(LOG_ERR, "Unknown studio channel switch mode %d", static_cast<int>(mode));
        return;
    }
    char title[IPC_TEXT_SIZE];
    // The title is one-based: index 2 becomes "Kanal 3". The format string goes through gettext.
    snprintf(title, sizeof(title), gettext("Kanal %d"), channel + 1);
    client_set_string(SV_AUDIO_TRACK_NAME, title, ORIGIN_AUDIO);
}

const char *studio_station_name(void)
{
    return station.present ? station.name : nullptr;
}

const char *studio_station_address(void)
{
    return station.present ? station.address : nullptr;
}
