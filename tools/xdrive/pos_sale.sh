#!/usr/bin/env bash
# A cash sale at the POS counter through the real program, driven with xdotool as a cashier
# would: scripts/run starts the demo server, the fake printer and the program with a fresh HOME
# and demo data;
# the script signs in, opens "/pos-v2", searches "tea", takes "Malabar Tea Dust 500 g" and its
# stock line, presses + (two of them), "Save Bill", picks "Rahul Nair", "Cash Sale", and checks
# that the demo server logged the POST "sale" and that the fake printer saved the receipt. Then
# Esc leaves the POS. A screenshot of every step lands in the output folder: look at them.
# Tooling only, not run by CI. Needs xdotool and ffmpeg, and a built tree (scripts/run builds it
# first otherwise); the steps it is written in are in drive.sh.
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
case $size in wide | narrow) ;; *) echo "size: wide or narrow" >&2; exit 2 ;; esac
case $theme in light | dark) ;; *) echo "theme: light or dark" >&2; exit 2 ;; esac
# shellcheck source=tools/xdrive/drive.sh
source "$here/tools/xdrive/drive.sh"

start_program
shot start 2

sign_in login code
shot signed-in 3

if [ "$theme" = dark ]; then
  switch_theme
  shot dark
fi

if [ "$size" = narrow ]; then
  resize 700 900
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
key Escape
shot left 2
echo "Sale saved and printed; screenshots and the run's log in $out"
