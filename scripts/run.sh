#!/bin/bash
# Builds the display program and runs one configuration against the daemon
# stand-in with that configuration's default cabin.
set -euo pipefail
source "$(dirname "$0")/common.sh"

usage() {
  cat <<EOF
usage: scripts/run.sh [--keep] [--audio] [configuration]
       scripts/run.sh --help

Builds centrald-sim and one display configuration into build/run, starts the
stand-in with the cabin sim/cabins/<configuration>.conf and the display
against it. Configurations: $(cd "$ROOT/sim/cabins" && ls *.conf | sed 's/\.conf$//' | tr '\n' ' ')
(default: t73innerscreen).

With DISPLAY set the window opens there and the run ends with the display.
Without DISPLAY the display runs under a private Xvfb; a screenshot of its
window is written once it is up and its path printed, then the run stops,
unless --keep keeps the stand-in and the display going until Ctrl+C.
The stand-in's socket and control paths are printed at the start; while the
run lasts, centrald-sim ctl CONTROL 'LINE' speaks to it (centrald-sim --help).

With --audio the stand-in also starts the audio helper centrald-audio as
centrald does, on a private PulseAudio server (its null sink cabin_out) and a
media tree of generated tones (music, relax, and the USB files of the cabin
in the user directory); the commands it sends show as "audio N" lines in the
journal.
EOF
}

CONFIG=t73innerscreen
KEEP=""
AUDIO=""
for arg in "$@"; do
  case "$arg" in
    -h|--help) usage; exit 0 ;;
    --keep) KEEP=1 ;;
    --audio) AUDIO=1 ;;
    -*) usage >&2; exit 2 ;;
    *) CONFIG="$arg" ;;
  esac
done
CABIN="$ROOT/sim/cabins/$CONFIG.conf"
if [ ! -f "$CABIN" ]; then
  echo "unknown configuration: $CONFIG (one of: $(cd "$ROOT/sim/cabins" && ls *.conf | sed 's/\.conf$//' | tr '\n' ' '))" >&2
  exit 2
fi

install_packages
BUILD="$ROOT/build/run"
mkdir -p "$BUILD"
# One run at a time builds here and starts its programs: a link must not
# rewrite an executable that another run is about to start.
exec 9>"$BUILD/.run.lock"
if ! flock -n 9; then
  echo "waiting for another run that builds in $BUILD"
  flock 9
fi
# Configured once; the build reconfigures by itself when a CMakeLists.txt
# changes. Only what this run needs: the stand-in and one display.
if [ ! -f "$BUILD/Makefile" ]; then
  echo "configuring $BUILD (first run), log in $BUILD/configure.log"
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCABIN_HWCLOCK="$ROOT/scripts/hwclock-stub" >"$BUILD/configure.log" 2>&1 ||
    { tail -n 40 "$BUILD/configure.log" >&2; exit 1; }
fi
# Marks a build of this configuration; no file of the tree newer than the
# mark means nothing to build, and make's own walk through every target's
# dependencies is skipped.
STAMP="$BUILD/.built-$CONFIG${AUDIO:+-audio}"
TARGETS=(centrald-sim "$CONFIG")
[ -n "$AUDIO" ] && TARGETS+=(centrald-audio)
changed() {
  [ ! -f "$STAMP" ] ||
    [ -n "$(find "$ROOT" \( -path "$ROOT/build" -o -path "$ROOT/.git" \) -prune -o -newer "$STAMP" -print -quit)" ]
}
if changed; then
  echo "building ${TARGETS[*]} in $BUILD (minutes on a first run), log in $BUILD/build.log"
  touch "$STAMP.next"
  cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]}" >"$BUILD/build.log" 2>&1 ||
    { tail -n 40 "$BUILD/build.log" >&2; echo "build failed, whole log: $BUILD/build.log" >&2; exit 1; }
  mv "$STAMP.next" "$STAMP"
else
  echo "${TARGETS[*]} in $BUILD are up to date"
fi

SIM="$BUILD/sim/centrald-sim"

# tone DIR NAME TITLE: a short MP3 test tone with its title tag.
tone() {
  local title="${3// /\\ }"
  gst-launch-1.0 -q audiotestsrc num-buffers=400 ! audioconvert ! lamemp3enc ! \
    taginject "tags=title=\"$title\"" ! id3v2mux ! filesink "location=$1/$2"
}
# make_media DIR CABIN: the helper's media tree; the user directory holds
# the cabin's USB files, which the playlist page adds to the user lists.
make_media() {
  local usb name
  mkdir -p "$1/music" "$1/relax" "$1/user"
  tone "$1/music" sonne.mp3 "Sonne"
  tone "$1/music" wind.mp3 "Wind"
  tone "$1/relax" stille.mp3 "Stille"
  usb="$(sed -n 's/^set SV_AUDIO_USB_FILE_LIST //p' "$(dirname "$2")/cabin.profile")"
  for name in ${usb//:/ }; do
    tone "$1/user" "$name" "${name%.mp3}"
  done
}
PROGRAM="$BUILD/display/configurations/$CONFIG"
start_session run
ensure_display 9>&-
if [ -n "$HEADLESS" ]; then
  echo "no DISPLAY: the display runs under a private Xvfb ($DISPLAY)"
  # Xvfb swaps buffers without waiting for a vertical blank: the threaded
  # render loop's animation clock would run ahead, and the timers of holds
  # and fades with it.
  export QSG_RENDER_LOOP=basic
fi
if [ -n "$AUDIO" ]; then
  source "$ROOT/scripts/pulse.sh"
  pulse_start "$RUN/pulse" 9>&-
  PIDS+=($PULSE_PID)
  echo "PulseAudio: $PULSE_SERVER (sink cabin_out; e.g. pactl list sink-inputs)"
  make_media "$RUN/audio" "$CABIN"
fi
echo "starting the stand-in with $CABIN"
start_stand_in "$BUILD" "$RUN/socket" "$CABIN" 9>&-
if [ -n "$AUDIO" ]; then
  "$SIM" ctl "$RUN/socket.ctl" "audio-helper $BUILD/audio-helper/centrald-audio $RUN/audio cabin_out" >/dev/null
  echo "audio helper: $BUILD/audio-helper/centrald-audio, its log in $RUN/socket.log"
fi
echo "stand-in: $SIM"
echo "  socket:  $RUN/socket"
echo "  control: $RUN/socket.ctl   (e.g. $SIM ctl $RUN/socket.ctl journal)"
echo "starting the display: $PROGRAM"
VYR_SOCKPATH="$RUN/socket" HWCLOCK_STUB_LOG="$RUN/hwclock.log" "$PROGRAM" 9>&- &
DISPLAY_PID=$!
PIDS+=($DISPLAY_PID)

# The exit status of the display once it has ended; 1 while it runs.
display_ended() {
  kill -0 "$DISPLAY_PID" 2>/dev/null && return 1
  STATUS=0
  wait "$DISPLAY_PID" 2>/dev/null || STATUS=$?
  return 0
}
# The lock goes once the display runs its own executable (or has ended).
started() { [ "$(readlink "/proc/$DISPLAY_PID/exe" 2>/dev/null)" = "$(readlink -f "$PROGRAM")" ] || display_ended; }
wait_for 10 started || true
flock -u 9
exec 9>&-

if [ -z "$HEADLESS" ]; then
  STATUS=0
  wait "$DISPLAY_PID" || STATUS=$?
  exit "$STATUS"
fi

# The id of the first mapped top-level window, once there is one; stops at
# once when the display has ended.
window_id() {
  local id
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
    # A window listed a moment ago may be gone already.
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      WINDOW="$id"
      return 0
    fi
  done
  if display_ended; then
    echo "the display ended with status $STATUS before it showed a window" >&2
    exit 1
  fi
  return 1
}
WINDOW=""
echo "waiting for its window"
wait_for 60 window_id || { echo "the display showed no window within 60 s" >&2; exit 1; }
sleep 2  # let the first frames be drawn
SHOT="$BUILD/screenshot-$CONFIG.png"
xwd -silent -id "$WINDOW" | xwdtopnm 2>/dev/null | pnmtopng >"$SHOT.$$"
mv "$SHOT.$$" "$SHOT"
echo "screenshot: $SHOT"

if [ -n "$KEEP" ]; then
  echo "running on $DISPLAY until Ctrl+C"
  STATUS=0
  wait "$DISPLAY_PID" || STATUS=$?
  echo "the display ended with status $STATUS" >&2
  exit 1
fi
