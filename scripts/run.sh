#!/bin/bash
# Builds the display program and runs one configuration against the daemon
# stand-in with that configuration's default cabin.
set -euo pipefail
source "$(dirname "$0")/common.sh"

configurations() { (cd "$ROOT/sim/cabins" && ls *.conf | sed 's/\.conf$//' | tr '\n' ' ' | sed 's/ $//'); }
usage() {
  cat <<EOF
usage: scripts/run.sh [--keep] [--audio] [configuration]
       scripts/run.sh --help

Builds centrald-sim and one display configuration into build/run, starts the
stand-in with the cabin sim/cabins/<configuration>.conf and the display
against it. Configurations: $(configurations)
(default: t73innerscreen).

Each step is said as it goes. NAME below is the configuration, with -audio
for a run with --audio: the build log is build/run/build-NAME.log, the
display's output goes to build/run/display-NAME.log (its failure and error
lines counted at the end).

With DISPLAY set the window opens there and the run ends with the display.
Without DISPLAY the display runs under a private Xvfb (its DISPLAY=:N is
printed); once the page has settled (nothing changing but the clock or the
feature tile's clip for a few seconds, 90 s at most)
build/run/screenshot-NAME.png is written and its path printed, then the run
stops, unless --keep keeps the stand-in and the display going until Ctrl+C.
The stand-in's socket and control paths are printed at the start; while the
run lasts, centrald-sim ctl CONTROL 'LINE' speaks to it (centrald-sim
--help). When the stand-in ends (its quit line, a crash) the run says so and
stops.

The outer displays get generated feature clips at /opt/Outerscreen/video/
(as root, in a mount namespace of their own) and a start playlist of three
of them, played full-screen after a minute without a touch where the cabin
has video (silent without --audio).

With --audio the stand-in also starts the audio helper centrald-audio as
centrald does, on a private PulseAudio server (its null sink cabin_out) and a
media tree of generated tones (music, relax, and the USB files of the cabin
in the user directory), and MP3 music plays; the run prints the pactl
command that reaches the server. The commands the helper gets show as
"audio N" lines in the journal.
EOF
}

CONFIG=""
KEEP=""
AUDIO=""
for arg in "$@"; do
  case "$arg" in
    -h|--help) usage; exit 0 ;;
    --keep) KEEP=1 ;;
    --audio) AUDIO=1 ;;
    -*) refuse "$(usage)" "unknown option: $arg" ;;
    *)
      [ -z "$CONFIG" ] || refuse "$(usage)" "one configuration at a time: $CONFIG and $arg"
      CONFIG="$arg" ;;
  esac
done
CONFIG="${CONFIG:-t73innerscreen}"
CABIN="$ROOT/sim/cabins/$CONFIG.conf"
if [ ! -f "$CABIN" ]; then
  refuse "$(usage)" "unknown configuration: $CONFIG (one of: $(configurations))"
fi
# What this run runs: its build log, picture and output are named by it.
NAME="$CONFIG${AUDIO:+-audio}"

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
STAMP="$BUILD/.built-$NAME"
BUILD_LOG="$BUILD/build-$NAME.log"
TARGETS=(centrald-sim "$CONFIG")
[ -n "$AUDIO" ] && TARGETS+=(centrald-audio)
changed() {
  [ ! -f "$STAMP" ] ||
    [ -n "$(find "$ROOT" \( -path "$ROOT/build" -o -path "$ROOT/.git" \) -prune -o -newer "$STAMP" -print -quit)" ]
}
if changed; then
  echo "building ${TARGETS[*]} in $BUILD (minutes on a first run), log in $BUILD_LOG"
  touch "$STAMP.next"
  cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]}" >"$BUILD_LOG" 2>&1 ||
    { tail -n 40 "$BUILD_LOG" >&2; echo "build failed, whole log: $BUILD_LOG" >&2; exit 1; }
  mv "$STAMP.next" "$STAMP"
else
  echo "${TARGETS[*]} in $BUILD are up to date"
fi

SIM="$BUILD/sim/centrald-sim"
CTL() { "$SIM" ctl "$RUN/socket.ctl" "$1" >/dev/null; }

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

# The outer displays look for their feature clips in a fixed directory. As
# root the display sees generated clips there in a mount namespace of its
# own (a directory that already holds clips is left as it is), and decodes
# them in software.
OUTER_VIDEO=/opt/Outerscreen/video
CLIPS="$BUILD/outer-clips"
MAKE_CLIPS="$ROOT/display/video/tests/media/make_media.sh"
LAUNCH=()
outer_clips() {
  if [ -n "$(ls -A "$OUTER_VIDEO" 2>/dev/null)" ]; then
    echo "feature clips: $OUTER_VIDEO"
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "feature clips: none ($OUTER_VIDEO is empty, and only root can show generated ones there)"
    return 0
  fi
  if [ ! -f "$CLIPS/.made" ] || [ "$MAKE_CLIPS" -nt "$CLIPS/.made" ]; then
    echo "generating the feature clips into $CLIPS"
    rm -rf "$CLIPS"
    sh "$MAKE_CLIPS" "$CLIPS" && touch "$CLIPS/.made"
  fi
  echo "feature clips: generated ones from $CLIPS, shown to the display at $OUTER_VIDEO"
  # unshare and the shell exec the display: its process id stays the one started.
  LAUNCH=(unshare -m sh -c "mkdir -p $OUTER_VIDEO && mount --bind $(printf %q "$CLIPS") $OUTER_VIDEO && exec \"\$0\"")
  export AUSSEN_GST_PIPELINE='urisourcebin uri="%1%2" ! parsebin ! queue ! decodebin3 ! videoconvert ! qtvideosink'
  # Without --audio there is no sound server: the full-screen clips play silent.
  local sound="fakesink sync=true"
  [ -z "$AUDIO" ] || sound=pulsesink
  export AUSSEN_GST_FS_PIPELINE="urisourcebin uri=\"%1\" ! parsebin name=dmux dmux. ! queue ! decodebin3 ! videoconvert ! qtvideosink dmux. ! queue ! decodebin3 ! audioconvert ! $sound"
}
# The start playlist of generated clips, played full-screen after a minute
# without a touch where the cabin's display kind has video.
outer_playlist() {
  CTL "set SV_VIDEO_PATH_PREFIX $OUTER_VIDEO"
  CTL "set SV_VIDEO_PLAYLIST_START sunshine.webm:aqua.webm:aroma.webm"
  CTL "set SV_VIDEO_PLAY_ON_START 1"
  case "$CONFIG" in
    outerscreen|t73outerscreen)
      echo "full-screen playlist: sunshine.webm aqua.webm aroma.webm, after a minute without a touch" ;;
  esac
}

PROGRAM="$BUILD/display/configurations/$CONFIG"
OUTPUT="$BUILD/display-$NAME.log"
start_session run
# Said when the run ends: where the display's output went, and how many of
# its lines tell of a failure or an error.
display_output() {
  [ -f "$OUTPUT" ] || return 0
  echo "the display's output: $OUTPUT ($(grep -o -i -E 'fail|error' "$OUTPUT" | wc -l) failure and error lines)"
}
trap 'end_session; display_output' EXIT
ensure_display 9>&-
if [ -n "$HEADLESS" ]; then
  echo "no DISPLAY: the display runs under a private Xvfb, DISPLAY=$DISPLAY"
  # Xvfb swaps buffers without waiting for a vertical blank: the threaded
  # render loop's animation clock would run ahead, and the timers of holds
  # and fades with it.
  export QSG_RENDER_LOOP=basic
fi
if [ -n "$AUDIO" ]; then
  source "$ROOT/scripts/pulse.sh"
  pulse_start "$RUN/pulse" 9>&-
  PIDS+=($PULSE_PID)
  echo "PulseAudio: sink cabin_out; what plays: PULSE_SERVER=$PULSE_SERVER pactl list sink-inputs"
  make_media "$RUN/audio" "$CABIN"
fi
[[ "$CONFIG" == *outer* ]] && outer_clips
echo "starting the stand-in with $CABIN"
start_stand_in "$BUILD" "$RUN/socket" "$CABIN" 9>&-
[[ "$CONFIG" == *outer* ]] && [ ${#LAUNCH[@]} -gt 0 ] && outer_playlist
if [ -n "$AUDIO" ]; then
  CTL "audio-helper $BUILD/audio-helper/centrald-audio $RUN/audio cabin_out"
  echo "audio helper: $BUILD/audio-helper/centrald-audio, its log in $RUN/socket.log"
  # The helper's greeting (a play, which clears the title) comes first; then
  # MP3 music as a display's choice of it starts it.
  helper_greeted() { [ "$("$SIM" ctl "$RUN/socket.ctl" journal | grep -c ' id=177 origin=2 ')" -gt 0 ]; }
  if wait_for 20 helper_greeted; then
    CTL "set SV_AUDIO_SOURCE 18"
    CTL "audio 10"
    echo "music: MP3 music plays (source 18); 'audio 2' pauses it, 'audio 1' plays again"
  else
    echo "the audio helper did not answer within 20 s; its log: $RUN/socket.log" >&2
  fi
fi
echo "stand-in: $SIM"
echo "  socket:  $RUN/socket"
echo "  control: $RUN/socket.ctl   (e.g. $SIM ctl $RUN/socket.ctl journal)"
echo "starting the display: $PROGRAM, its output in $OUTPUT"
VYR_SOCKPATH="$RUN/socket" HWCLOCK_STUB_LOG="$RUN/hwclock.log" "${LAUNCH[@]}" "$PROGRAM" >"$OUTPUT" 2>&1 9>&- &
DISPLAY_PID=$!
PIDS+=($DISPLAY_PID)

# The exit status of the display once it has ended; 1 while it runs.
display_ended() {
  kill -0 "$DISPLAY_PID" 2>/dev/null && return 1
  STATUS=0
  wait "$DISPLAY_PID" 2>/dev/null || STATUS=$?
  return 0
}
# A display that has ended: said with its status, and its last lines unless
# it ended well.
display_gone() {
  if [ "$STATUS" -eq 0 ]; then
    echo "the display ended$1"
  else
    echo "the display ended with status $STATUS$1; its last lines:" >&2
    tail -n 20 "$OUTPUT" >&2
  fi
}
# The stand-in that has ended (its quit line, a signal, a crash): said, and
# the run ends with the display.
stand_in_gone() {
  kill -0 "$STAND_IN_PID" 2>/dev/null && return 1
  local status=0
  wait "$STAND_IN_PID" 2>/dev/null || status=$?
  if [ "$status" -eq 0 ]; then
    echo "the stand-in ended (its quit line or a signal to end); the run stops"
  elif [ "$status" -gt 128 ]; then
    echo "the stand-in crashed (signal $(kill -l $((status - 128)))); the run stops; its last lines:" >&2
    tail -n 20 "$RUN/socket.log" >&2
  else
    echo "the stand-in ended with status $status; the run stops; its last lines:" >&2
    tail -n 20 "$RUN/socket.log" >&2
  fi
  exit "$((status != 0))"
}
# The lock goes once the display runs its own executable (or has ended).
started() { [ "$(readlink "/proc/$DISPLAY_PID/exe" 2>/dev/null)" = "$(readlink -f "$PROGRAM")" ] || display_ended; }
wait_for 10 started || true
flock -u 9
exec 9>&-

# Until the display or the stand-in ends.
watch_run() {
  while ! display_ended; do
    stand_in_gone || true
    sleep 0.5
  done
  display_gone ""
  exit "$STATUS"
}

if [ -z "$HEADLESS" ]; then
  watch_run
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
    display_gone " before it showed a window"
    exit 1
  fi
  return 1
}
WINDOW=""
echo "waiting for its window"
wait_for 60 window_id || { echo "the display showed no window within 60 s" >&2; exit 1; }

# The screenshot shows the page once it has settled: its start-up fades and
# slides over, successive grabs differing for SETTLE_QUIET seconds in no more
# than a blinking clock's pixels or only inside the box that changed before
# (a clip playing in the outer displays' feature tile), and something drawn
# (not one colour).
SETTLE_QUIET=3
SETTLE_PIXELS=4000  # 0.4 % of a 1280 x 800 window; a blinking colon is about 1,300
SETTLE_BOUND=90
grab() { xwd -silent -id "$WINDOW" 2>/dev/null | xwdtopnm 2>/dev/null >"$1" || true; }
# compare_grabs A B: how many pixels differ (CHANGED_PIXELS) and the box
# around them, WxH+X+Y (CHANGED_BOX).
compare_grabs() {
  CHANGED_PIXELS="$({ compare -metric AE "$1" "$2" -compose src -highlight-color white \
    -lowlight-color black "$RUN/changes.pbm" 2>&1 || true; } | cut -d' ' -f1)"
  CHANGED_BOX="$(convert "$RUN/changes.pbm" -trim -format '%wx%h%X%Y' info: 2>/dev/null || true)"
}
drawn() { [ "$(convert "$1" -format '%k' info: 2>/dev/null)" -gt 1 ] 2>/dev/null; }
SHOT="$BUILD/screenshot-$NAME.png"
echo "waiting for the page to settle (at most $SETTLE_BOUND s)"
deadline=$((SECONDS + SETTLE_BOUND))
quiet_since=""
settled=""
last_box=""
grab "$RUN/previous.ppm"
# A box as large as the window is a fade, not a clip.
whole="$(convert "$RUN/previous.ppm" -format '%wx%h+0+0' info: 2>/dev/null || true)"
while [ "$SECONDS" -lt "$deadline" ]; do
  sleep 0.3
  if display_ended; then display_gone " before its page settled"; exit 1; fi
  grab "$RUN/current.ppm"
  compare_grabs "$RUN/previous.ppm" "$RUN/current.ppm"
  mv "$RUN/current.ppm" "$RUN/previous.ppm"
  quiet=""
  if [[ "$CHANGED_PIXELS" =~ ^[0-9]+$ ]]; then
    if [ "$CHANGED_PIXELS" -le "$SETTLE_PIXELS" ]; then
      quiet=1
    else
      [ "$CHANGED_BOX" != "$last_box" ] || [ "$CHANGED_BOX" = "$whole" ] || quiet=1
      last_box="$CHANGED_BOX"
    fi
  fi
  if [ -n "$quiet" ] && drawn "$RUN/previous.ppm"; then
    quiet_since="${quiet_since:-$SECONDS}"
    if [ $((SECONDS - quiet_since)) -ge "$SETTLE_QUIET" ]; then settled=1; break; fi
  else
    quiet_since=""
  fi
done
pnmtopng <"$RUN/previous.ppm" >"$SHOT.$$" 2>/dev/null
mv "$SHOT.$$" "$SHOT"
if [ -n "$settled" ]; then
  echo "screenshot: $SHOT"
else
  echo "the page did not settle within $SETTLE_BOUND s (last change: $CHANGED_PIXELS pixels between grabs); screenshot of its last state: $SHOT" >&2
  [ -n "$KEEP" ] || exit 1
fi

if [ -n "$KEEP" ]; then
  echo "running until Ctrl+C; taps reach it with DISPLAY=$DISPLAY xdotool (e.g. DISPLAY=$DISPLAY xdotool mousemove --window $WINDOW 640 400 click 1)"
  watch_run
fi
