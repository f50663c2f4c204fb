#!/bin/bash
# CPU of a running display while no value changes: for each configuration
# (default t73innerscreen and t73outerscreen) starts centrald-sim with the
# configuration's default cabin and the display, waits for its window and
# SETTLE seconds (default 5), then prints the CPU the display process used
# over DURATION seconds (default 30), in ms and as percent of one core, its
# frames and its busiest threads; then the same of a yardstick, a window of
# the display's size and format whose only change is a square blinking every
# 500 ms: what a frame costs here whatever it shows.
#   bench/idle.sh [configuration...]
set -euo pipefail
source "$(dirname "$0")/build.sh"
check_configurations "usage: bench/idle.sh [configuration...]

CPU of a running display while no value changes, for each configuration
named (default t73innerscreen and t73outerscreen), built without sanitizers
into build/bench: after its window and SETTLE seconds (default 5), the CPU
over DURATION seconds (default 30), its frames and its busiest threads; then
the same of a 1280x800 8-sample window with a square blinking every 500 ms." "$@"

CONFIGS=("$@")
if [ ${#CONFIGS[@]} -eq 0 ]; then
  CONFIGS=(t73innerscreen t73outerscreen)
fi
DURATION="${DURATION:-30}"
SETTLE="${SETTLE:-5}"
TICK=$(getconf CLK_TCK)

bench_build centrald-sim bench_minimal_window "${CONFIGS[@]}"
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

# measure LABEL PID TITLE: once the program PID (stderr in $RUN/LABEL.stderr)
# shows its window, SETTLE seconds later its CPU and frames over DURATION
# seconds, printed under TITLE with its busiest threads.
measure() {
  local label=$1 pid=$2 frames_before frames
  if ! wait_for 60 window_shown "$pid"; then
    echo "no window from $label; its last lines:" >&2
    tail -n 20 "$RUN/$label.stderr" >&2
    exit 1
  fi
  sleep "$SETTLE"
  cpu_snapshot "$pid" >"$RUN/start"
  frames_before=$(frames "$RUN/$label.stderr")
  sleep "$DURATION"
  cpu_snapshot "$pid" >"$RUN/end"
  frames=$(($(frames "$RUN/$label.stderr") - frames_before))
  kill -0 "$pid" 2>/dev/null || { echo "$label ended during the window" >&2; exit 1; }

  echo "== $3"
  # Differences per thread; a thread started within the window counts whole.
  awk -v tick="$TICK" -v secs="$DURATION" -v pid="$pid" -v frames="$frames" -v perframe="$RUN/$label.perframe" '
    NR == FNR { t0[$1] = $2; n0[$1] = $3; next }
    {
      ms = ($2 - t0[$1]) * 1000 / tick
      if ($1 == "all") {
        printf "process: %d ms CPU (utime+stime), %.2f %% of one core\n", ms, ms / secs / 10
        printf "frames:  %d, %.2f a second", frames, frames / secs
        if (frames > 0) {
          printf ", %.1f ms CPU a frame", ms / frames
          print ms / frames >perframe
        }
        printf "\n"
        print "busiest threads:   run ms   stat ms  tid      name"
        next
      }
      name = $4; for (i = 5; i <= NF; i++) name = name " " $i
      run = ($3 - n0[$1]) / 1e6
      if (run > 0) printf "            %10.1f %9d  %-8s %s%s\n", run, ms, $1, name, ($1 == pid ? " (main)" : "") | "sort -k1,1gr | head -n 10"
    }' "$RUN/start" "$RUN/end"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# The render loop's timing lines: one per frame drawn.
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true"
for config in "${CONFIGS[@]}"; do
  start_stand_in "$BUILD" "$RUN/$config.socket" "$ROOT/sim/cabins/$config.conf"
  sim=${PIDS[-1]}
  VYR_SOCKPATH="$RUN/$config.socket" "$BUILD/display/configurations/$config" >"$RUN/$config.stderr" 2>&1 &
  display=$!
  PIDS+=($display)
  measure "$config" "$display" "$config: display pid $display, $DURATION s with no value changing"
  kill "$sim"; wait "$sim" 2>/dev/null || true
  PIDS=("${PIDS[@]:0:${#PIDS[@]}-2}")
done

# The cost of a frame as such: a black window with the display's 8-sample
# format whose small square blinks every 500 ms, as the clock's colon does.
"$BUILD/bench/startup/bench_minimal_window" 1280 800 8 500 >"$RUN/yardstick.stderr" 2>&1 &
yardstick=$!
PIDS+=($yardstick)
measure yardstick "$yardstick" "yardstick: 1280x800 window, 8 samples, a square blinking every 500 ms"

# Every frame redraws the whole window: the cost beyond the yardstick's is
# the display's content.
if [ -s "$RUN/yardstick.perframe" ]; then
  echo "== CPU a frame against the yardstick's"
  for config in "${CONFIGS[@]}"; do
    if [ -s "$RUN/$config.perframe" ]; then
      awk -v c="$config" 'NR == FNR { y = $1; next } { printf "%-18s %.2f\n", c, $1 / y }' \
        "$RUN/yardstick.perframe" "$RUN/$config.perframe"
    fi
  done
fi
