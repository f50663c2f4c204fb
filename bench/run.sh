#!/bin/bash
# Builds the benchmarks without sanitizers and prints every benchmark's
# figures: client round trips, change latency, start-up of each configuration,
# idle CPU of a running display.
#   bench/run.sh [configuration...]   (start-up of these only; default all seven)
# ROUNDS: client round trips of each kind (default 100000);
# CHANGES: changes and raw round trips (default 2000);
# STARTS: starts of each program per configuration (default 5);
# DURATION: seconds of the idle window (default 30).
set -euo pipefail
source "$(dirname "$0")/build.sh"
check_configurations "usage: bench/run.sh [configuration...]

Builds the benchmarks without sanitizers into build/bench and prints every
benchmark's figures: client round trips, change latency, start-up of each
configuration named (default all seven), idle CPU of a running display.
ROUNDS: client round trips of each kind (default 100000); CHANGES: changes
and raw round trips (default 2000); STARTS: starts of each program per
configuration (default 5); DURATION: seconds of the idle window (default 30)." "$@"
bench_build bench_client_roundtrip bench_change_latency
echo "== client round trips"
"$BUILD/bench/bench_client_roundtrip" "${ROUNDS:-100000}"
echo "== change in the stand-in to QML"
"$BUILD/bench/change/bench_change_latency" "${CHANGES:-2000}"
# What the other handlers' refresh of an id they do not read costs.
echo "-- the same with the colour handler alone in the registry"
"$BUILD/bench/change/bench_change_latency" "${CHANGES:-2000}" alone
# With the threads on several CPUs, each hand-over may wake an idle one.
echo "-- the same registry as the first, threads placed by the scheduler"
"$BUILD/bench/change/bench_change_latency" "${CHANGES:-2000}" spread
echo "== start-up to first frame"
"$ROOT/bench/startup.sh" "$@"
echo "== idle display"
"$ROOT/bench/idle.sh"
