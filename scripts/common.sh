# Shared by the project's scripts: install what is missing, configure and build.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

install_packages() {
  local wanted missing=()
  mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$ROOT/scripts/packages.txt")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# build DIR [cmake options...]
build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

# A private directory for one run, removed with every process started into
# PIDS when the script ends.
start_session() {
  RUN="$(mktemp -d "/tmp/cabin-$1-XXXXXX")"
  PIDS=()
  trap end_session EXIT
  trap 'exit 130' INT TERM
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$RUN}"
}

end_session() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$RUN"
}

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds.
wait_for() {
  local tries=$(($1 * 10)); shift
  until "$@"; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then return 1; fi
    sleep 0.1
  done
}

# start_stand_in BUILD SOCKET CONFIG: centrald-sim with a cabin, once it listens.
start_stand_in() {
  "$1/sim/centrald-sim" --socket "$2" --config "$3" >"$2.log" 2>&1 &
  PIDS+=($!)
  wait_for 10 test -S "$2" || { cat "$2.log" >&2; exit 1; }
}

# Without DISPLAY, a private Xvfb becomes the display; HEADLESS is then 1.
ensure_display() {
  HEADLESS=""
  [ -n "${DISPLAY:-}" ] && return 0
  HEADLESS=1
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$RUN/xdisplay" 2>"$RUN/xvfb.log" &
  PIDS+=($!)
  wait_for 10 grep -q . "$RUN/xdisplay" || { cat "$RUN/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$RUN/xdisplay")"
}
