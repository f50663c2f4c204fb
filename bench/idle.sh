#!/bin/bash
# CPU of a running display while no value changes: for each configuration
# (default t73innerscreen and t73outerscreen) starts centrald-sim with the
# configuration's default cabin and the display, waits for its window and
# SETTLE seconds (default 5), then prints the CPU the display process used
# over DURATION seconds (default 30), in ms and as percent of one core, and
# its busiest threads.
#   bench/idle.sh [configuration...]
set -euo pipefail
source "$(dirname "$0")/build.sh"
check_configurations "usage: bench/idle.sh [configuration...]

CPU of a running display while no value changes, for each configuration
named (default t73innerscreen and t73outerscreen), built without sanitizers
into build/bench: after its window and SETTLE seconds (default 5), the CPU
over DURATION seconds (default 30) and its busiest threads." "$@"

CONFIGS=("$@")
if [ ${#CONFIGS[@]} -eq 0 ]; then
  CONFIGS=(t73innerscreen t73outerscreen)
fi
DURATION="${DURATION:-30}"
SETTLE="${SETTLE:-5}"
TICK=$(getconf CLK_TCK)

bench_build centrald-sim "${CONFIGS[@]}"
start_session idle
ensure_display

# cpu_snapshot PID: "all TICKS NAME" for the process (its stat keeps the
# time of threads that have ended), then "TID TICKS NS NAME" per thread:
# utime+stime in clock ticks from stat, run time in ns from schedstat (finer
# than a tick).
cpu_snapshot() {
  local dir stat fields ns
  for dir in "/proc/$1" /proc/"$1"/task/*; do
    stat=$(cat "$dir/stat" 2>/dev/null) || continue   # a thread that just ended
    fields=(${stat##*) })   # the name may hold spaces and parentheses
    ns=$(cut -d' ' -f1 "$dir/schedstat" 2>/dev/null || echo 0)
    name=${stat#*(}; name=${name%)*}
    if [ "$dir" = "/proc/$1" ]; then
      echo "all $((fields[11] + fields[12])) 0 $name"
    else
      echo "${dir##*/} $((fields[11] + fields[12])) $ns $name"
    fi
  done
}

frames() { grep -c "Frame rendered" "$1" || true; }

window_shown() { xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; }

for config in "${CONFIGS[@]}"; do
  start_stand_in "$BUILD" "$RUN/$config.socket" "$ROOT/sim/cabins/$config.conf"
  sim=${PIDS[-1]}
  # The render loop's timing lines: one per frame drawn.
  QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" VYR_SOCKPATH="$RUN/$config.socket" \
    "$BUILD/display/configurations/$config" >"$RUN/$config.stderr" 2>&1 &
  display=$!
  PIDS+=($display)
  if ! wait_for 60 window_shown "$display"; then
    echo "no window from $config; its last lines:" >&2
    tail -n 20 "$RUN/$config.stderr" >&2
    exit 1
  fi
  sleep "$SETTLE"
  cpu_snapshot "$display" >"$RUN/start"
  frames_before=$(frames "$RUN/$config.stderr")
  sleep "$DURATION"
  cpu_snapshot "$display" >"$RUN/end"
  frames=$(($(frames "$RUN/$config.stderr") - frames_before))
  kill -0 "$display" 2>/dev/null || { echo "$config ended during the window" >&2; exit 1; }

  echo "== $config: display pid $display, $DURATION s with no value changing"
  # Differences per thread; a thread started within the window counts whole.
  awk -v tick="$TICK" -v secs="$DURATION" -v pid="$display" -v frames="$frames" '
    NR == FNR { t0[$1] = $2; n0[$1] = $3; next }
    {
      ms = ($2 - t0[$1]) * 1000 / tick
      if ($1 == "all") {
        printf "process: %d ms CPU (utime+stime), %.2f %% of one core\n", ms, ms / secs / 10
        printf "frames:  %d, %.2f a second", frames, frames / secs
        if (frames > 0) printf ", %.1f ms CPU a frame", ms / frames
        printf "\n"
        print "busiest threads:   run ms   stat ms  tid      name"
        next
      }
      name = $4; for (i = 5; i <= NF; i++) name = name " " $i
      run = ($3 - n0[$1]) / 1e6
      if (run > 0) printf "            %10.1f %9d  %-8s %s%s\n", run, ms, $1, name, ($1 == pid ? " (main)" : "") | "sort -k1,1gr | head -n 10"
    }' "$RUN/start" "$RUN/end"
  kill "$display"; wait "$display" 2>/dev/null || true
  kill "$sim"; wait "$sim" 2>/dev/null || true
  PIDS=("${PIDS[@]:0:${#PIDS[@]}-2}")
done
