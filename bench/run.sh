#!/bin/bash
# Builds the benchmarks without sanitizers and prints every benchmark's
# figures: client round trips, change latency, start-up of each configuration.
#   bench/run.sh [configuration...]   (start-up of these only; default all seven)
# ROUNDS: client round trips of each kind (default 100000);
# CHANGES: changes and raw round trips (default 2000);
# STARTS: starts of each program per configuration (default 5).
set -euo pipefail
source "$(dirname "$0")/build.sh"
bench_build bench_client_roundtrip bench_change_latency
echo "== client round trips"
"$BUILD/bench/bench_client_roundtrip" "${ROUNDS:-100000}"
echo "== change in the stand-in to QML"
"$BUILD/bench/change/bench_change_latency" "${CHANGES:-2000}"
# Threads that wait on idle CPUs pay for waking them (much on a virtual
# machine); on one CPU every hand-over is a plain context switch.
echo "-- the same with every thread on CPU $((JOBS - 1))"
taskset -c $((JOBS - 1)) "$BUILD/bench/change/bench_change_latency" "${CHANGES:-2000}"
# What the other handlers' refresh of an id they do not read costs.
echo "-- the same on one CPU with the colour handler alone in the registry"
taskset -c $((JOBS - 1)) "$BUILD/bench/change/bench_change_latency" "${CHANGES:-2000}" alone
echo "== start-up to first frame"
"$ROOT/bench/startup.sh" "$@"
