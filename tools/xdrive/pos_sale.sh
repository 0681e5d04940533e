#!/usr/bin/env bash
# A cash sale at the POS counter through the real program, driven with xdotool as a cashier
# would: scripts/run starts the demo server, the fake printer and the program with a fresh HOME;
# the script signs in, opens "/pos-v2", searches "tea", takes "Malabar Tea Dust 500 g" and its
# stock line, presses + (two of them), "Save Bill", picks "Rahul Nair", "Cash Sale", and checks
# that the demo server logged the POST "sale" and that the fake printer saved the receipt. Then
# Esc leaves the POS. A screenshot of every step lands in the output folder: look at them.
# Tooling only, not run by CI. Needs xdotool and imagemagick (`import`), and a built tree
# (scripts/run builds it first otherwise).
#
#   Xvfb :57 -screen 0 1366x900x24 -noreset &   (-noreset: runs back to back find it up)
#   DISPLAY=:57 tools/xdrive/pos_sale.sh [wide|narrow] [light|dark] [OUT_DIR]
#
# wide is the window at 1366x768, narrow at 700x900 (the screen must hold the window); the
# coordinates below are those of these two sizes with the window at the screen's corner, as it is
# on a bare X server without a window manager.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
size=${1:-wide}
theme=${2:-light}
out=${3:-$(mktemp -d /tmp/xdrive-XXXX)}
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start an X server (Xvfb) first." >&2; exit 2; }
case $size in wide | narrow) ;; *) echo "size: wide or narrow" >&2; exit 2 ;; esac
case $theme in light | dark) ;; *) echo "theme: light or dark" >&2; exit 2 ;; esac
mkdir -p "$out"

home=$(mktemp -d /tmp/xdrive-home-XXXX)
jobs="$out/printer-jobs"
log="$out/run.log"
mkdir -p "$jobs"
step=0

shot() {
  step=$((step + 1))
  sleep "${2:-1}"
  import -window root "$out/$(printf %02d "$step")-$1.png"
}
click() { xdotool mousemove "$1" "$2" click 1; }
typed() { xdotool type --delay 60 "$1"; }
fail() {
  echo "FAILED: $*" >&2
  shot failed 0
  exit 1
}
# Waits up to 30 s for a line matching the pattern in the run's log.
await() {
  for _ in $(seq 1 150); do
    grep -q -E "$1" "$log" && return 0
    sleep 0.2
  done
  fail "no '$1' in $log"
}

# The session's keyring of the fresh HOME, unlocked, so that saving the sign-in asks nothing.
# shellcheck disable=SC2016 # $0 is the inner shell's own argument
HOME=$home ORVANE_PRINTER_JOBS=$jobs setsid dbus-run-session -- bash -c \
  'printf demo | gnome-keyring-daemon --unlock --components=secrets >/dev/null
   exec bash "$0/scripts/run"' "$here" >"$log" 2>&1 &
run=$!
cleanup() {
  kill -- -"$run" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  # The session's keyring may still be writing its file as it stops.
  sleep 1
  rm -rf "$home" 2>/dev/null || true
}
trap cleanup EXIT

await '^Fake receipt printer on'
window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "the program's window did not show"
xdotool windowmove "$window" 0 0 windowsize "$window" 1366 768
shot start 2

# Sign in at the wide size.
click 682 567
shot login
click 1078 302
typed 9876543210
click 1023 391
await 'GET /api/v1/auth/otp/get/'
shot code
click 878 339
typed 123456
await 'POST /api/v1/app/verifyLogin'
shot signed-in 3

if [ "$theme" = dark ]; then
  click 1334 26
  shot account-menu
  click 1260 181
  shot dark
fi

if [ "$size" = narrow ]; then
  xdotool windowsize "$window" 700 900
  shot narrow
fi

before=$(grep -c 'POST /api/v1/sale ' "$log" || true)
if [ "$size" = wide ]; then
  click 1218 26 # POS in the top bar
  await 'GET /api/v1/product/search'
  shot pos 2
  click 476 32 # product search
  typed tea
  shot search 2
  click 400 100 # the first option, "Malabar Tea Dust 500 g"
  shot variation 2
  click 600 241 # its stock line
  shot added
  click 1318 303 # + on the cart line
  shot plus
  click 1134 726 # "Save Bill"
  shot panel 2
  click 245 171 # the customer field, over the walk-in customer
  typed Rahul
  shot customer 2
  click 200 219 # "Rahul Nair"
  shot customer-picked
  click 786 681 # "Cash Sale"
else
  click 631 26 # POS (the cart) in the narrow top bar
  await 'GET /api/v1/product/search'
  shot pos 2
  click 325 81 # the search box opens the search page
  shot search-page
  typed tea
  shot search 2
  click 647 172 # "Add" on "Malabar Tea Dust 500 g"
  shot variation 2
  click 300 124 # its stock line
  shot added
  click 660 172 # +
  shot plus
  click 674 868 # the summary's arrow, back to the cart
  shot cart
  click 558 868 # "Save"
  shot panel 2
  click 325 155 # the customer field (the panel focused it already), over the walk-in customer
  typed Rahul
  shot customer 2
  click 200 204 # "Rahul Nair"
  shot customer-picked
  click 436 865 # cash sale
fi
await "POST /api/v1/sale 20"
shot saved 2
after=$(grep -c 'POST /api/v1/sale ' "$log" || true)
[ "$after" -eq $((before + 1)) ] || fail "expected one POST sale, saw $((after - before))"

# The receipt: a job at the fake printer.
for _ in $(seq 1 50); do
  [ -n "$(ls -A "$jobs")" ] && break
  sleep 0.2
done
[ -n "$(ls -A "$jobs")" ] || fail "the fake printer received nothing"
grep -q -a '490\.00' "$jobs"/* || fail "the printed job has no total of 490.00"

# Esc leaves the POS; a click first gives the window the keyboard again, as the closed dialog
# took it along on a server without a window manager.
click 350 500
xdotool key Escape
shot left 2
echo "Sale saved and printed; screenshots and the run's log in $out"
