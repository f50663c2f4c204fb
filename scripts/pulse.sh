# A private PulseAudio server for the tests: a null sink and a null source
# marked as Bluetooth, on a socket of its own. Sourced, not run.

pulse_start() {
  local dir="$1"
  rm -rf "$dir"; mkdir -p "$dir"
  export PULSE_SERVER="unix:$dir/native"
  export PULSE_RUNTIME_PATH="$dir/runtime"
  export PULSE_STATE_PATH="$dir/state"
  export PULSE_COOKIE="$dir/cookie"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
    -L "module-null-sink sink_name=cabin_out" \
    -L "module-null-sink sink_name=bt_in_sink" \
    -L "module-remap-source master=bt_in_sink.monitor source_name=bt_in source_properties=device.bus=bluetooth" \
    >"$dir/log" 2>&1 &
  PULSE_PID=$!
  for _ in $(seq 50); do
    [ -S "$dir/native" ] && return 0
    sleep 0.1
  done
  echo "PulseAudio did not start:" >&2; cat "$dir/log" >&2
  return 1
}

pulse_stop() {
  [ -n "${PULSE_PID:-}" ] && kill "$PULSE_PID" 2>/dev/null && wait "$PULSE_PID" 2>/dev/null
  PULSE_PID=""
}
