#!/usr/bin/env bash
# The README's tour through the real program, driven with xdotool, taking the pictures the README
# and docs show: scripts/screenshots runs it once in light and once in dark, each run with a fresh
# HOME, keyring and demo data. Light: the sign-in, the main layout, the tables board, the POS
# search, a cart of three lines, the payment panel, a cash sale and its receipt at the fake
# printer, closing the day register and opening the next. Dark: the main layout, the tables
# board and the POS in a small window. The steps check what the demo server and the fake
# printer received, so a run that went wrong stops instead of leaving a wrong picture.
#
#   DISPLAY=:57 tools/xdrive/tour.sh light|dark OUT_DIR
#
# Needs what drive.sh needs; pictures are PNGs named as in docs/screenshots, the receipt job is
# OUT_DIR/printer-jobs/job-0001.bin.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
theme=${1:-}
out=${2:-}
case $theme in light | dark) ;; *) echo "usage: tour.sh light|dark OUT_DIR" >&2; exit 2 ;; esac
[ -n "$out" ] || { echo "usage: tour.sh light|dark OUT_DIR" >&2; exit 2; }
# shellcheck source=tools/xdrive/drive.sh
source "$here/tools/xdrive/drive.sh"

start_program

open_tables() {
  local before
  before=$(seen 'GET /api/v1/table')
  click 822 26 # "Tables" in the top bar
  for _ in $(seq 1 150); do
    [ "$(seen 'GET /api/v1/table')" -gt "$before" ] && break
    sleep 0.2
  done
}

if [ "$theme" = light ]; then
  sign_in sign_in.png
  shot main_layout.png 3

  open_tables
  shot tables.png 2
  click 30 26 # back

  click 1218 26 # "POS" in the top bar
  await 'GET /api/v1/product/search'
  sleep 2
  click 116 195 # "Beverages": the first category of the demo has no products
  sleep 2
  click 476 32 # the product search
  typed tea
  shot pos_search.png 2
  click 400 100 # "Malabar Tea Dust 500 g"
  sleep 2
  click 600 241 # its stock line
  sleep 1
  click 1318 307 # + on the cart line: two of them
  sleep 1
  click 487 160 # the "Green Gram 500 g" card
  sleep 2
  click 600 241 # its stock line
  sleep 1
  click 319 330 # the "Sunflower Oil 500 g" card, one stock line: straight into the cart
  shot pos.png 2

  before=$(seen 'POST /api/v1/sale 20')
  click 1134 726 # "Save Bill"
  sleep 2
  click 245 171 # the customer field, over the walk-in customer
  typed Rahul
  sleep 2
  click 200 219 # "Rahul Nair"
  shot pos_payment.png 1
  click 786 681 # "Cash Sale"
  await 'POST /api/v1/sale 20'
  [ "$(seen 'POST /api/v1/sale 20')" -eq $((before + 1)) ] || fail "expected one POST sale"
  for _ in $(seq 1 50); do
    [ -f "$jobs/job-0001.bin" ] && break
    sleep 0.2
  done
  [ -f "$jobs/job-0001.bin" ] || fail "the fake printer received nothing"
  grep -q -a '938\.00' "$jobs/job-0001.bin" || fail "the receipt has no total of 938.00"

  click 1138 32 # "Close": the POS goes, and the day register is closed
  sleep 2
  key ctrl+a
  typed 938
  shot day_register_close.png 1
  click 760 413 # "Save"
  await 'POST /api/v1/dayRegister/close 20'
  sleep 1
  click 1218 26 # the POS again: without an open register it asks for one
  sleep 2
  key ctrl+a
  typed 2000
  shot day_register_open.png 1
  click 760 413 # "Save"
  await 'POST /api/v1/dayRegister/open 20'
else
  sign_in
  sleep 3
  switch_theme
  shot main_layout_dark.png 2

  open_tables
  shot tables_dark.png 2
  click 30 26 # back

  resize 700 900
  sleep 1
  click 631 26 # the cart in the narrow top bar
  await 'GET /api/v1/product/search'
  sleep 2
  click 325 81 # the search box opens the search page
  sleep 1
  typed tea
  shot pos_small_search_dark.png 2
  click 647 172 # "Add" on "Malabar Tea Dust 500 g"
  sleep 2
  click 300 124 # its stock line
  sleep 1
  click 660 172 # +
  sleep 1
  click 674 868 # the summary's arrow, back to the cart
  shot pos_small_dark.png 2
fi
echo "tour ($theme) done; pictures in $out"
