#!/usr/bin/env bash
# A cash sale in POS layout 2 or 3 through the real program, driven with xdotool as a cashier
# would, with the device's POS layout set before the program starts: sign in, press "POS" in the
# top bar, take "Malabar Tea Dust 500 g" and its stock line, move on with the totals bar (wide) or
# through the layout's own product pages (narrow), pick "Rahul Nair" and "Cash Sale"; the demo
# server must log the POST "sale". A screenshot of every step lands in the output folder: look at
# them. Tooling only, not run by CI; the steps it is written in are in drive.sh.
#
#   Xvfb :89 -screen 0 1366x900x24 -noreset &
#   DISPLAY=:89 tools/xdrive/pos_layouts.sh [2|3] [wide|narrow] [light|dark] [OUT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
layout=${1:-2}
size=${2:-wide}
theme=${3:-light}
out=${4:-$(mktemp -d /tmp/xdrive-XXXX)}
case $layout in 2 | 3) ;; *) echo "layout: 2 or 3" >&2; exit 2 ;; esac
case $size in wide | narrow) ;; *) echo "size: wide or narrow" >&2; exit 2 ;; esac
case $theme in light | dark) ;; *) echo "theme: light or dark" >&2; exit 2 ;; esac
# shellcheck source=tools/xdrive/drive.sh
source "$here/tools/xdrive/drive.sh"

# The device's local settings, as the settings screen saves them: only the POS layout; the
# program adds its theme at start.
prefs="$home/.local/share/Orvane/preferences.json"
mkdir -p "$(dirname "$prefs")"
printf '{"settingsData":"{\\"posSettings\\":{\\"posLayout\\":%s}}"}\n' "$layout" >"$prefs"

start_program
sign_in login code
shot signed-in 3
if [ "$theme" = dark ]; then
  switch_theme
  shot dark
fi

before=$(seen 'POST /api/v1/sale ')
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
  click 1308 697 # the totals bar's arrow
  shot panel 2
  click 245 171 # the customer field, over the walk-in customer
  typed Rahul
  shot customer 2
  click 200 219 # "Rahul Nair"
  shot customer-picked
  click 786 681 # "Cash Sale"
else
  resize 700 900
  shot narrow
  click 631 26 # POS (the cart) in the narrow top bar
  await 'GET /api/v1/product/search'
  shot pos 2
  if [ "$layout" = 2 ]; then
    click 325 81 # "Search product.." opens the product panel
    shot panel-page
    click 300 26 # its search field
    typed tea
    shot search 2
    click 646 258 # "Add" on "Malabar Tea Dust 500 g"
    shot variation 2
    click 300 124 # its stock line
    shot added
    click 670 258 # + of its stepper
    shot plus
    click 350 872 # the summary bar, back to the bill
    shot bill
    click 663 855 # the small totals bar's arrow
  else
    click 525 283 # "Add from stock"
    shot browser 2
    click 350 30 # the browser's search bar opens the search page
    shot search-page 2
    typed tea
    shot search 2
    click 638 110 # "Add" on "Malabar Tea Dust 500 g"
    shot variation 2
    click 300 124 # its stock line
    shot added
    click 350 872 # the summary bar, back to the browser
    shot browser-back
    click 525 871 # "Continue", back to the bill
    shot bill
    click 350 875 # "Collect Payment"
  fi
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
after=$(seen 'POST /api/v1/sale ')
[ "$after" -eq $((before + 1)) ] || fail "expected one POST sale, saw $((after - before))"
echo "Sale saved in layout $layout ($size, $theme); screenshots and the run's log in $out"
