// Round trips of client_get_int against the in-process daemon stand-in,
// beside a raw 232-byte ping-pong over a unix socket pair, in alternating
// batches; prints the median rates and the median ratio of the pairs.
//   usage: bench_client_roundtrip [ROUNDS [spread]]
// ROUNDS: round trips of each kind (default 100000); every thread runs on one
// CPU (see one_cpu.h) unless spread lets the scheduler place them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "alternation.h"
#include "client.h"
#include "one_cpu.h"
#include "raw_ping_pong.h"
#include "sim.h"

namespace {

const int BATCH = 500;

// Seconds per client round trip over one batch; 0 when a read failed.
double client_batch()
{
    uint32_t value;
    const double start = bench_now();
    for (int i = 0; i < BATCH; i++)
        if (!client_get_int(SV_LANGUAGE, &value))
            return 0;
    return (bench_now() - start) / BATCH;
}

double raw_batch(RawPingPong *ping_pong)
{
    const double start = bench_now();
    for (int i = 0; i < BATCH; i++)
        if (!raw_ping_pong_round_trip(ping_pong))
            return 0;
    return (bench_now() - start) / BATCH;
}

}  // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? atoi(argv[1]) : 100000;
    const int batches = rounds / BATCH > 0 ? rounds / BATCH : 1;
    const int cpu = argc > 2 && strcmp(argv[2], "spread") == 0 ? -1 : pin_to_current_cpu();
    char dir[] = "/tmp/cabin-bench-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    const std::string path = std::string(dir) + "/socket";
    Sim *sim = sim_start(path.c_str());
    RawPingPong *ping_pong = raw_ping_pong_start();
    if (!sim || !ping_pong)
        return 1;
    setenv("VYR_SOCKPATH", path.c_str(), 1);

    Alternation result{};
    auto client = [] { return client_batch(); };
    auto raw = [ping_pong] { return raw_batch(ping_pong); };
    const int ok = alternate(batches / 10 + 1, client, raw, &result)  // warm up, connect
                   && alternate(batches, client, raw, &result);
    if (ok) {
        printf("threads:                    %s\n", placement(cpu).c_str());
        printf("client_get_int round trips: %10.0f /s\n", 1 / result.median_a);
        printf("raw 232-byte ping-pong:     %10.0f /s\n", 1 / result.median_b);
        printf("raw / client:               %10.2f (median of %d batch pairs of %d; target <= 1.20)\n",
               result.median_ratio, batches, BATCH);
    } else {
        fputs("a round trip failed\n", stderr);
    }

    raw_ping_pong_stop(ping_pong);
    client_close();
    sim_stop(sim);
    rmdir(dir);
    return ok ? 0 : 1;
}
