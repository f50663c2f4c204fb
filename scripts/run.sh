#!/bin/bash
# Builds the display program and runs one configuration against the daemon
# stand-in with that configuration's default cabin.
#   scripts/run.sh [configuration]      (default: t73innerscreen)
# Configurations: innerscreen outerscreen stelodisplay t73innerscreen
# t73outerscreen t73redouterscreen t73redinnerscreen.
# Without DISPLAY it runs under a private Xvfb, writes a screenshot of the
# window once it is up, prints the screenshot's path and stops.
set -euo pipefail
source "$(dirname "$0")/common.sh"

CONFIG="${1:-t73innerscreen}"
CABIN="$ROOT/sim/cabins/$CONFIG.conf"
if [ ! -f "$CABIN" ]; then
  echo "unknown configuration: $CONFIG (one of: $(cd "$ROOT/sim/cabins" && ls *.conf | sed 's/\.conf$//' | tr '\n' ' '))" >&2
  exit 2
fi

install_packages
BUILD="$ROOT/build/run"
# Only what this run needs: the stand-in and the one display executable.
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCABIN_HWCLOCK="$ROOT/scripts/hwclock-stub" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target centrald-sim "$CONFIG" >/dev/null

start_session run
start_stand_in "$BUILD" "$RUN/socket" "$CABIN"
ensure_display
VYR_SOCKPATH="$RUN/socket" HWCLOCK_STUB_LOG="$RUN/hwclock.log" \
  "$BUILD/display/configurations/$CONFIG" &
DISPLAY_PID=$!
PIDS+=($DISPLAY_PID)

if [ -z "$HEADLESS" ]; then
  wait "$DISPLAY_PID"
  exit $?
fi

# The id of the first mapped top-level window, once there is one.
window_id() {
  local id
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
    if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
      WINDOW="$id"
      return 0
    fi
  done
  return 1
}
WINDOW=""
wait_for 60 window_id || { echo "the display showed no window" >&2; exit 1; }
sleep 2  # let the first frames be drawn
SHOT="$BUILD/screenshot-$CONFIG.png"
xwd -silent -id "$WINDOW" | xwdtopnm 2>/dev/null | pnmtopng >"$SHOT"
echo "screenshot: $SHOT"
