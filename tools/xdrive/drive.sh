# shellcheck shell=bash
# shellcheck disable=SC2154 # here and out are the sourcing script's
# Shared by the xdrive scripts (sourced, not run): starts the real program through scripts/run
# with a fresh HOME, a throw-away keyring and, unless XDRIVE_DATA_DIR names one, a fresh demo
# data folder, then gives the steps a script is written in: click, type, wait for a request in
# the run's log, take a screenshot. Needs xdotool and ffmpeg (x11grab), an X server in DISPLAY
# without a window manager (Xvfb), and a built tree (scripts/run builds it first otherwise).
#
# The caller sets `here` (the tree), `out` (where screenshots and the run's log go) before
# sourcing. Coordinates are those of the window at the screen's corner, where a bare X server
# puts it.

[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start an X server (Xvfb) first." >&2; exit 2; }
for tool in xdotool ffmpeg; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing" >&2; exit 2; }
done
mkdir -p "$out"

home=$(mktemp -d /tmp/xdrive-home-XXXX)
data=${XDRIVE_DATA_DIR:-$home/demo-data}
jobs="$out/printer-jobs"
log="$out/run.log"
mkdir -p "$jobs"
step=0
window=""
width=1366
height=768

# A picture of the window (the top-left width x height of the screen). Numbered in order unless
# the name is a file name already.
shot() {
  sleep "${2:-1}"
  local file=$1
  if [[ $file != *.png ]]; then
    step=$((step + 1))
    file="$(printf %02d "$step")-$1.png"
  fi
  ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size "${width}x${height}" \
    -i "$DISPLAY+0,0" -frames:v 1 "$out/$file"
}
click() { xdotool mousemove "$1" "$2" click 1; }
typed() { xdotool type --delay 60 "$1"; }
key() { xdotool key "$@"; }
fail() {
  echo "FAILED: $*" >&2
  shot failed 0
  exit 1
}
# Waits up to 30 s (or the seconds given) for a line matching the pattern in the run's log.
await() {
  for _ in $(seq 1 $((${2:-30} * 5))); do
    grep -q -E "$1" "$log" && return 0
    sleep 0.2
  done
  fail "no '$1' in $log"
}
# How many lines of the run's log match the pattern so far.
seen() { grep -c -E "$1" "$log" || true; }
resize() {
  width=$1
  height=$2
  xdotool windowsize "$window" "$width" "$height"
}

# The program with its demo server and fake printer, on the session's own keyring, unlocked so
# that saving the sign-in asks nothing.
start_program() {
  # shellcheck disable=SC2016 # $0 and $1 are the inner shell's own arguments
  HOME=$home ORVANE_PRINTER_JOBS=$jobs setsid dbus-run-session -- bash -c \
    'printf demo | gnome-keyring-daemon --unlock --components=secrets >/dev/null
     exec bash "$0/scripts/run" --data-dir "$1"' "$here" "$data" >"$log" 2>&1 &
  run=$!
  trap stop_program EXIT
  # scripts/run builds first: a tree built already only checks itself, which takes a while.
  await '^Fake receipt printer on' 600
  for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null | head -1) &&
      [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "the program's window did not show"
  xdotool windowmove "$window" 0 0
  resize 1366 768
  # The first page lays itself out once the window has its size.
  sleep 2
}

stop_program() {
  kill -- -"$run" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  # The session's keyring may still be writing its file as it stops.
  sleep 1
  rm -rf "$home" 2>/dev/null || true
}

# Signs in with the demo login at the wide size, from the saved-accounts page a fresh HOME
# opens on. Pictures are taken of the filled-in number page and of the code page when names are
# given for them.
sign_in() {
  click 682 567 # "Add Account"
  sleep 1
  click 1078 302
  typed 9876543210
  [ -z "${1:-}" ] || shot "$1"
  click 1023 391 # "Continue"
  await 'GET /api/v1/auth/otp/get/'
  sleep 1
  [ -z "${2:-}" ] || shot "$2" 0
  click 878 339
  typed 123456 # the sixth digit sends the code
  await 'POST /api/v1/app/verifyLogin'
}

# The account menu's "Dark Theme" (or "Light Theme"), at the wide size.
switch_theme() {
  click 1334 26
  sleep 1
  click 1260 209 # "Dark Theme" in the profile menu
}
