/*
 * Drives one PulseAudio sink through a threaded main loop. pulse_open starts the loop, connects a
 * context and waits under the loop lock until state_changed reports it ready. That callback
 * requests the sink list, and choose_sink, on the loop thread, keeps the first sink that
 * sink_choose accepts, making it the default with its port. Mute, volume and the Bluetooth source
 * listing later lock the loop, issue a request and wait for the completion callback's signal.
 * pulse_release drops the context, then stops and frees the loop.
 */
#include "pulse_output.h"

#include <pulse/pulseaudio.h>
#include <syslog.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "gstplay.h"

namespace {

const char SYSTEM_SOCKET[] = "/run/pulse/native";

pa_threaded_mainloop *loop = nullptr;
// Set only by state_changed on READY. Every public call checks it, so requests go only to a
// context that has been ready.
pa_context *context = nullptr;  // kept once ready
// Kept by pointer, not copied, and read later on the loop thread by choose_sink.
const char *sink_fragment = "";
// Written on the loop thread by the sink choice, read under the loop lock.
int32_t sink_index = -1;
int32_t sink_channels = -1;

void set_done(pa_context *c, int success, void *)
{
    if (!success)
        syslog(LOG_ERR, "Failed to set default source: %s", pa_strerror(pa_context_errno(c)));
}

void unref_operation(pa_operation *operation)
{
    if (operation != nullptr)
        pa_operation_unref(operation);
}

// Keeps the sink, makes it the default and, when it has ports, port its
// active one.
void select_sink(pa_context *c, const pa_sink_info *info, const char *port)
{
    // Runs on the loop thread inside the sink-list callback, where the loop lock is held.
    sink_index = static_cast<int32_t>(info->index);
    sink_channels = info->channel_map.channels;
    syslog(LOG_DEBUG, "selected audio output %s, port %s, channels %d", info->name, port ? port : "(none)",
           sink_channels);
    // Both requests are fire-and-forget: their operations are dropped at once, and set_done only
    // logs a failure.
    unref_operation(pa_context_set_default_sink(c, info->name, set_done, nullptr));
    if (port != nullptr)
        unref_operation(pa_context_set_sink_port_by_index(c, info->index, port, set_done, nullptr));
}

void choose_sink(pa_context *c, const pa_sink_info *info, int eol, void *)
{
    if (eol != 0) {
        // The end of the list wakes any waiter on the loop. The choice itself can finish after
        // pulse_open has returned at READY.
        pa_threaded_mainloop_signal(loop, 0);
        return;
    }
    // Once a sink is kept, later entries of the list are ignored, so the first accepted sink wins.
    if (info == nullptr || sink_index >= 0)
        return;
    std::vector<const char *> ports;
    for (uint32_t i = 0; i < info->n_ports; ++i)
        ports.push_back(info->ports[i]->name);
    int port = -1;
    // port comes back as an index into ports, or -1 for a portless sink, and is mapped back to the
    // port's name.
    if (sink_choose(info->name, ports.data(), info->n_ports, sink_fragment, &port))
        select_sink(c, info, port >= 0 ? ports[port] : nullptr);
}

void state_changed(pa_context *c, void *)
{
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        context = c;
        syslog(LOG_INFO, "Pulse context created successfully");
        // The sink list is requested before pulse_open is woken, so the sink choice runs in the
        // background.
        unref_operation(pa_context_get_sink_info_list(c, choose_sink, nullptr));
        pa_threaded_mainloop_signal(loop, 0);
        break;
    case PA_CONTEXT_FAILED:
        syslog(LOG_ERR, "pulseaudio context creation failed: %s", pa_strerror(pa_context_errno(c)));
        // Signalled on failure too, so the wait in pulse_open sees the bad state and gives up.
        pa_threaded_mainloop_signal(loop, 0);
        break;
    default:
        break;
    }
}

// Completion of a request that the main thread waits for: its success.
void operation_done(pa_context *, int success, void *result)
{
    *static_cast<int *>(result) = success;
    pa_threaded_mainloop_signal(loop, 0);
}

// Collects the sources on the Bluetooth bus; the end of the list wakes the
// waiting main thread.
void collect_bluetooth(pa_context *, const pa_source_info *info, int eol, void *names)
{
    if (eol != 0) {
        pa_threaded_mainloop_signal(loop, 0);
        return;
    }
    const char *bus = pa_proplist_gets(info->proplist, "device.bus");
    // Sources without a device.bus property are skipped.
    if (bus != nullptr && strcmp(bus, "bluetooth") == 0)
        static_cast<std::vector<std::string> *>(names)->push_back(info->name);
}

// Waits with the loop locked until operation has finished, then drops it.
// A request that could not be made (the server is gone) or that did not
// succeed is logged as skipped; *succeeded stays 0 unless its completion
// reported success.
void wait_operation(pa_operation *operation, const int *succeeded, const char *what)
{
    if (operation != nullptr) {
        // The wait releases the lock while blocked so callbacks can run and signal. The state is
        // checked again after every wake, since a signal may belong to another request.
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(loop);
        pa_operation_unref(operation);
    }
    // A null succeeded pointer is logged like a failed request.
    if (succeeded == nullptr || *succeeded == 0)
        syslog(LOG_ERR, "Skipped %s of the audio output: %s", what, pa_strerror(pa_context_errno(context)));
}

}  // namespace

int sink_choose(const char *sink_name, const char *const *ports, uint32_t port_count, const char *fragment,
                int *port)
{
    // Example: sink "alsa_output.x" with fragment "alsa" and ports {"hdmi-output",
    // "analog-output-lineout"} logs port 0 as passed over and returns 1 with *port 1.
    bool named = strstr(sink_name, fragment) != nullptr;
    // A sink without any port (a virtual one) is taken by its name alone.
    if (port_count == 0 && named) {
        *port = -1;
        return 1;
    }
    // A sink whose name lacks the fragment still walks its ports and logs each one. A portless
    // sink without the fragment returns 0 without a line.
    for (uint32_t i = 0; i < port_count; ++i) {
        if (named && strstr(ports[i], "analog-output") != nullptr) {
            *port = static_cast<int>(i);
            return 1;
        }
        syslog(LOG_DEBUG, "Not using pulse audio sink %s, port %s", sink_name, ports[i]);
    }
    return 0;
}

// A context that never became ready is released too, then the loop; 0.
// Called with the loop locked.
static int open_failed(pa_context *c)
{
    pa_context_disconnect(c);
    pa_context_unref(c);
    // Kept by the state callback when it was ready before it failed.
    context = nullptr;
    // The lock is given back first, because stopping the loop in pulse_release needs it unlocked.
    pa_threaded_mainloop_unlock(loop);
    // With context already null, pulse_release only stops and frees the loop, so c is not released
    // a second time.
    pulse_release();
    return 0;
}

int pulse_open(const char *output_name)
{
    sink_fragment = output_name;
    loop = pa_threaded_mainloop_new();
    if (loop == nullptr) {
        syslog(LOG_ERR, "Error creating pulse threaded mainloop");
        return 0;
    }
    if (pa_threaded_mainloop_start(loop) < 0) {
        syslog(LOG_ERR, "Error starting pulse threaded mainloop");
        return 0;
    }
    syslog(LOG_INFO, "pulseaudio mainloop created + started");

    pa_threaded_mainloop_lock(loop);
    pa_context *c = pa_context_new(pa_threaded_mainloop_get_api(loop), "Vyr Lumevra Audio");
    if (c == nullptr) {
        syslog(LOG_ERR, "Error creating pulse context");
        pa_threaded_mainloop_unlock(loop);
        return 0;
    }
    pa_context_set_state_callback(c, state_changed, nullptr);
    // The system socket is used when this process may read and write it. Otherwise a null server
    // lets libpulse choose its default.
    bool system = access(SYSTEM_SOCKET, R_OK | W_OK) == 0;
    if (pa_context_connect(c, system ? "unix:/run/pulse/native" : nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        syslog(LOG_ERR, system ? "Error connecting to system pulse context: %s" : "Error connecting pulse context: %s",
               pa_strerror(pa_context_errno(c)));
        return open_failed(c);
    }
    // Waits under the lock for state_changed's signal and checks the state after each wake.
    // PA_CONTEXT_IS_GOOD is false for FAILED and TERMINATED, which end the wait as a failure.
    for (;;) {
        pa_context_state_t state = pa_context_get_state(c);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            syslog(LOG_ERR, "pulseaudio context creation failed: %s", pa_strerror(pa_context_errno(c)));
            return open_failed(c);
        }
        pa_threaded_mainloop_wait(loop);
    }
    pa_threaded_mainloop_unlock(loop);
    return 1;
}

void sink_set_mute(int on)
{
    if (loop == nullptr || context == nullptr)
        return;
    pa_threaded_mainloop_lock(loop);
    // The sink may not be chosen yet, since the choice runs after pulse_open returns; then nothing
    // is sent.
    if (sink_index >= 0) {
        int succeeded = 0;
        wait_operation(pa_context_set_sink_mute_by_index(context, static_cast<uint32_t>(sink_index), on,
                                                         operation_done, &succeeded),
                       &succeeded, "mute");
    }
    pa_threaded_mainloop_unlock(loop);
}

int output_ready(void)
{
    if (loop == nullptr || context == nullptr) {
        syslog(LOG_ERR, "Unable to set volume level. Pulse not ready");
        return 0;
    }
    pa_threaded_mainloop_lock(loop);
    // Both values are written on the loop thread, so they are read under the lock.
    bool chosen = sink_index >= 0 && sink_channels > 0;
    pa_threaded_mainloop_unlock(loop);
    if (!chosen)
        syslog(LOG_ERR, "Unable to set volume level. No output selected");
    return chosen;
}

void sink_set_volume_db(double db)
{
    if (loop == nullptr || context == nullptr)
        return;
    pa_threaded_mainloop_lock(loop);
    if (sink_index >= 0 && sink_channels > 0) {
        pa_cvolume volume;
        // The same software volume, converted from dB, goes on each of the sink's channels.
        // sink_channels > 0 keeps pa_cvolume_set from getting zero channels.
        pa_cvolume_set(&volume, static_cast<unsigned>(sink_channels), pa_sw_volume_from_dB(db));
        int succeeded = 0;
        wait_operation(pa_context_set_sink_volume_by_index(context, static_cast<uint32_t>(sink_index), &volume,
                                                           operation_done, &succeeded),
                       &succeeded, "volume");
    }
    pa_threaded_mainloop_unlock(loop);
}

void bluetooth_play_source(void)
{
    if (loop == nullptr || context == nullptr)
        return;
    std::vector<std::string> names;
    pa_threaded_mainloop_lock(loop);
    pa_operation *listing = pa_context_get_source_info_list(context, collect_bluetooth, &names);
    // The listing has no success flag of its own. A request that was made counts as success, so
    // only one that could not be made is logged.
    int made = listing != nullptr;
    wait_operation(listing, &made, "source list");
    // The names are played after unlocking, so gstplay runs outside the loop lock.
    pa_threaded_mainloop_unlock(loop);
    for (const std::string &name : names)
        gstplay_play_bluetooth(name.c_str(), nullptr);
}

void pulse_release(void)
{
    // The context is released under the lock; the loop is stopped afterwards, unlocked.
    if (context != nullptr) {
        pa_threaded_mainloop_lock(loop);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
        pa_threaded_mainloop_unlock(loop);
    }
    if (loop != nullptr) {
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
}
