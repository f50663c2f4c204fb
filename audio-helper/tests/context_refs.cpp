// Preloaded into the helper by a test: counts the references of every
// PulseAudio context the helper creates and refuses a release beyond them,
// which libpulse itself would not notice, with a line on stderr.
#include <dlfcn.h>
#include <pulse/context.h>

#include <cstdio>
#include <map>
#include <mutex>

namespace {

std::mutex mutex;
std::map<pa_context *, int> references;

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" pa_context *pa_context_new(pa_mainloop_api *api, const char *name)
{
    pa_context *c = next<pa_context *(*)(pa_mainloop_api *, const char *)>("pa_context_new")(api, name);
    std::lock_guard<std::mutex> lock(mutex);
    references[c] = 1;
    return c;
}

extern "C" pa_context *pa_context_ref(pa_context *c)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++references[c];
    }
    return next<pa_context *(*)(pa_context *)>("pa_context_ref")(c);
}

extern "C" void pa_context_unref(pa_context *c)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (--references[c] < 0) {
            fprintf(stderr, "pulseaudio context released once more than referenced\n");
            return;
        }
    }
    next<void (*)(pa_context *)>("pa_context_unref")(c);
}
