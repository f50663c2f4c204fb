#!/bin/bash
# Start-up to first frame of each display configuration against, in the same
# run, a minimal Qt Quick window of the same size; prints the times (median
# of STARTS runs, default 5), the ratios (median over the runs of each run's
# ratio) and how many handlers the display's registry created. A second
# yardstick, the minimal window with the display's 8-sample surface format,
# shows how much of the difference is the multisampling alone.
#   bench/startup.sh [configuration...]     (default: all seven)
set -euo pipefail
source "$(dirname "$0")/build.sh"
check_configurations "usage: bench/startup.sh [configuration...]

Start-up to first frame of each configuration named (default all seven)
against a minimal Qt Quick window of the same size, built without sanitizers
into build/bench: median times of STARTS runs (default 5), their ratios and
the number of handlers the display's registry created." "$@"

CONFIGS=("$@")
if [ ${#CONFIGS[@]} -eq 0 ]; then
  CONFIGS=(innerscreen outerscreen stelodisplay t73innerscreen t73outerscreen t73redouterscreen t73redinnerscreen)
fi
STARTS="${STARTS:-5}"

bench_build centrald-sim bench_first_frame bench_minimal_window "${CONFIGS[@]}"
HOOK="$BUILD/bench/startup/bench_first_frame.so"

start_session bench
ensure_display

# Runs a program with the first-frame hook; sets MS (start to first frame in
# milliseconds), SIZE (WIDTHxHEIGHT of its window) and HANDLERS.
first_frame() {
  local start line
  start=$(date +%s%N)
  line=$(LD_PRELOAD="$HOOK" timeout 60 "$@" 2>"$RUN/stderr" | grep -m1 '^first-frame ' || true)
  [ -n "$line" ] || { echo "no frame from $*; its last lines:" >&2; tail -n 20 "$RUN/stderr" >&2; exit 1; }
  set -- $line
  MS=$(( ($2 - start) / 1000000 ))
  SIZE=$3
  HANDLERS=$4
}

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

printf '%-18s %-9s %8s %10s %10s %6s %12s %6s\n' \
  configuration window handlers display minimal ratio "minimal 8x" ratio
for config in "${CONFIGS[@]}"; do
  start_stand_in "$BUILD" "$RUN/$config.socket" "$ROOT/sim/cabins/$config.conf"
  sim=${PIDS[-1]}
  display_times=() minimal_times=() msaa_times=() plain_ratios=() msaa_ratios=()
  for _ in $(seq "$STARTS"); do
    VYR_SOCKPATH="$RUN/$config.socket" first_frame "$BUILD/display/configurations/$config"
    display_times+=("$MS")
    handlers=$HANDLERS
    first_frame "$BUILD/bench/startup/bench_minimal_window" "${SIZE%x*}" "${SIZE#*x}"
    minimal_times+=("$MS")
    plain_ratios+=("$(ratio "${display_times[-1]}" "$MS")")
    first_frame "$BUILD/bench/startup/bench_minimal_window" "${SIZE%x*}" "${SIZE#*x}" 8
    msaa_times+=("$MS")
    msaa_ratios+=("$(ratio "${display_times[-1]}" "$MS")")
  done
  kill "$sim"
  printf '%-18s %-9s %8s %7s ms %7s ms %6s %9s ms %6s\n' "$config" "$SIZE" "$handlers" \
    "$(median "${display_times[@]}")" "$(median "${minimal_times[@]}")" "$(median "${plain_ratios[@]}")" \
    "$(median "${msaa_times[@]}")" "$(median "${msaa_ratios[@]}")"
done
