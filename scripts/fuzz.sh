#!/bin/bash
# Builds the libFuzzer targets of fuzz/ with clang into build/fuzz and runs
# each for SECONDS (default 60, at least 1). Corpora grow in
# build/fuzz/corpus/<target>, findings land in build/fuzz/findings/. Exits 1
# when any target found one.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
source "$(dirname "$0")/common.sh"

MAX_SECONDS=2147483647
USAGE="usage: scripts/fuzz.sh [SECONDS]

Builds the libFuzzer targets of fuzz/ with clang into build/fuzz and runs each
for SECONDS, a whole number from 1 to $MAX_SECONDS (default 60); findings land
in build/fuzz/findings/."
check_options "$USAGE" "$@"
[ $# -le 1 ] || refuse "$USAGE" "one SECONDS at most: $*"
[[ "${1:-60}" =~ ^[0-9]+$ ]] || refuse "$USAGE" "SECONDS is a whole number: $1"
# libFuzzer takes 0 for no limit and keeps only an int's bits of a larger number.
[[ "${1:-60}" =~ ^0*([0-9]*)$ ]]
digits="${BASH_REMATCH[1]}"
[ -n "$digits" ] || refuse "$USAGE" "SECONDS is at least 1: $1"
{ [ "${#digits}" -le 10 ] && [ "$digits" -le "$MAX_SECONDS" ]; } || refuse "$USAGE" "SECONDS is at most $MAX_SECONDS: $1"
RUN_SECONDS="$digits"
install_packages
DIR="$ROOT/build/fuzz"
TARGETS=(fuzz_frame fuzz_name_list fuzz_webradio_record fuzz_log_records
         fuzz_dali_buffers fuzz_wifi_networks fuzz_station_list fuzz_schedule_string)

mkdir -p "$DIR"
echo "building the ${#TARGETS[@]} fuzz targets with clang in $DIR (minutes on a first run), log in $DIR/build.log"
{ cmake -S "$ROOT/fuzz" -B "$DIR" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build "$DIR" -j "$JOBS"; } >"$DIR/build.log" 2>&1 ||
  { tail -n 40 "$DIR/build.log" >&2; echo "build failed, whole log: $DIR/build.log" >&2; exit 1; }
echo "running each target for $RUN_SECONDS s ($((${#TARGETS[@]} * RUN_SECONDS)) s in all)"

status=0
mkdir -p "$DIR/findings"
for target in "${TARGETS[@]}"; do
  mkdir -p "$DIR/corpus/$target"
  # Up to nine station records plus a bit: every format fits.
  if "$DIR/$target" -max_total_time="$RUN_SECONDS" -max_len=12288 -print_final_stats=1 \
      -artifact_prefix="$DIR/findings/$target-" "$DIR/corpus/$target" >"$DIR/$target.log" 2>&1; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$DIR/$target.log" | grep -o '[0-9]*$') runs, nothing found"
  else
    echo "$target: FINDING, see $DIR/$target.log"
    tail -n 40 "$DIR/$target.log"
    status=1
  fi
done
exit $status
