# Shared by the project's scripts: install what is missing, configure and build.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

# check_options USAGE ARG...: -h or --help prints USAGE and ends the script;
# any other word beginning with "-" is refused with USAGE on stderr.
check_options() {
  local usage="$1" arg
  shift
  for arg in "$@"; do
    case "$arg" in
      -h|--help) printf '%s\n' "$usage"; exit 0 ;;
      -*) refuse "$usage" "unknown option: $arg" ;;
    esac
  done
}

# refuse USAGE REASON: says what was wrong, then the usage, and ends with 2.
refuse() {
  printf '%s\n%s\n' "$2" "$1" >&2
  exit 2
}

# The package manager's locks; the scripts wait up to APT_LOCK_WAIT s for them.
APT_LISTS_LOCK=/var/lib/apt/lists/lock
APT_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock "$APT_LISTS_LOCK" /var/cache/apt/archives/lock)
APT_LOCK_WAIT=600

# apt_lock_holder [LOCK...]: the process that holds one of LOCKs (default:
# the package manager's locks), as "PID (NAME)"; fails when none is held.
apt_lock_holder() {
  local lock inode pid locks=("$@")
  [ $# -gt 0 ] || locks=("${APT_LOCKS[@]}")
  for lock in "${locks[@]}"; do
    inode="$(stat -c %i "$lock" 2>/dev/null)" || continue
    pid="$(awk -v inode="$inode" '{n = split($6, f, ":"); if (f[n] == inode) {print $5; exit}}' /proc/locks)"
    if [ -n "$pid" ]; then
      echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo gone))"
      return 0
    fi
  done
  return 1
}

install_packages() {
  local wanted missing
  mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$ROOT/scripts/packages.txt" | sort -u)
  # One query for all of them; a package dpkg does not know is missing too.
  mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") \
    <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null | awk '$1 == "ii" {print $2}' | sort -u))
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    local holder
    if holder="$(apt_lock_holder)"; then say_lock_wait "$holder"; fi
    apt_update $sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      -o "DPkg::Lock::Timeout=$APT_LOCK_WAIT" "${missing[@]}"
  fi
}

# say_lock_wait HOLDER: says that the script waits for HOLDER, once for each.
LOCK_WAIT_SAID=""
say_lock_wait() {
  [ "$1" != "$LOCK_WAIT_SAID" ] || return 0
  LOCK_WAIT_SAID="$1"
  echo "waiting for the package manager's lock, held by process $1 (at most $APT_LOCK_WAIT s)"
}

# apt_update [PREFIX...]: PREFIX apt-get update. DPkg::Lock::Timeout does not
# cover the lists lock: while another program holds it the update is tried
# again, for at most APT_LOCK_WAIT s; then its error stands.
apt_update() {
  local deadline=$((SECONDS + APT_LOCK_WAIT)) err holder
  # The C locale keeps apt's message about the lock recognisable.
  until { err="$("$@" env LC_ALL=C apt-get update -qq 2>&1 >&3)"; } 3>&1; do
    if [[ "$err" != *"Could not get lock $APT_LISTS_LOCK"* ]]; then
      printf '%s\n' "$err" >&2
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      printf '%s\n%s\n' "$err" "the package lists' lock was still held after $APT_LOCK_WAIT s" >&2
      return 1
    fi
    if holder="$(apt_lock_holder "$APT_LISTS_LOCK")"; then say_lock_wait "$holder"; fi
    sleep 1
  done
  [ -z "$err" ] || printf '%s\n' "$err" >&2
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

# Stops in the reverse order of start, each process gone before the next is
# told: the display before the stand-in it talks to, the X server last.
end_session() {
  local i
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill "${PIDS[i]}" 2>/dev/null || true
    wait "${PIDS[i]}" 2>/dev/null || true
  done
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

# start_stand_in BUILD SOCKET CONFIG: centrald-sim with a cabin, once it
# serves SOCKET (control lines on SOCKET.ctl); its process id in STAND_IN_PID.
start_stand_in() {
  "$1/sim/centrald-sim" --socket "$2" --config "$3" >"$2.log" 2>&1 &
  STAND_IN_PID=$!
  PIDS+=($STAND_IN_PID)
  wait_for 10 stand_in_settled "$STAND_IN_PID" "$2" && test -S "$2.ctl" || { cat "$2.log" >&2; exit 1; }
}

# stand_in_settled PID SOCKET: it serves its control socket, or it has ended.
stand_in_settled() { test -S "$2.ctl" || ! kill -0 "$1" 2>/dev/null; }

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
