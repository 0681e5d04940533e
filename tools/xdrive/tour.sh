#!/usr/bin/env bash
# The README's tour through the real program, driven with xdotool, taking every picture the
# README shows: scripts/screenshots runs it once in light and once in dark, each run with a fresh
# HOME, keyring and demo data. Light: the sign-in, the main layout, the tables board, the POS
# search, a cart of three lines, the payment panel, a cash sale and its receipt at the fake
# printer, closing the day register and opening the next (typed over its selected 0), the sales
# list, a sale's page, a return of it being entered, the quotations, the orders board, the
# purchases, the inventory, the product form, the stock transfers and the classic POS with a
# line. Dark: the main layout, the tables board and the POS in a small window. The steps check
# what the demo server and the fake printer received, so a run that went wrong stops instead of
# leaving a wrong picture.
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
  shot main_layout.png 6 # after the sign-in's toast has gone

  open_tables
  shot tables.png 2
  click 30 26 # back

  click 1218 26 # "POS" in the top bar
  await 'GET /api/v1/product/search'
  sleep 2
  click 116 435 # "Beverages": the first categories of the demo have no products here
  sleep 2
  click 476 32 # the product search
  typed tea
  shot pos_search.png 2
  key Escape # the search's list closes; the category's cards stay
  sleep 1
  click 319 160 # the "Malabar Tea Dust 500 g" card
  sleep 3
  key Return # its stock line here, offered chosen
  sleep 3
  click 1318 307 # + on the cart line: two of them
  sleep 3
  click 319 330 # the "Green Gram 500 g" card: it comes in sizes, so it asks for a line too
  sleep 3
  key Return # the line in stock here, offered chosen
  sleep 3
  click 817 330 # the "Sunflower Oil 500 g" card, one stock line: straight into the cart
  shot pos.png 3

  before=$(seen 'POST /api/v1/sale 20')
  click 1134 726 # "Save Bill"
  sleep 4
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
  # The balance shows selected: typing replaces it.
  typed 938
  shot day_register_close.png 1
  click 760 435 # "Save"
  await 'POST /api/v1/dayRegister/close 20'
  sleep 1
  click 1218 26 # the POS again: without an open register it asks for one
  sleep 3
  click 682 386 # into the field: a press selects its 0 too
  typed 2000
  shot day_register_open.png 1
  click 760 435 # "Save"
  await 'POST /api/v1/dayRegister/open 20'
  sleep 2

  # The side menu: a group's name opens it; opening one closes the others.
  before=$(seen 'GET /api/v1/sale 20')
  click 78 325 # "Sales"
  sleep 1
  click 73 362 # "Sales" → "Sales"
  for _ in $(seq 1 150); do
    [ "$(seen 'GET /api/v1/sale 20')" -gt "$before" ] && break
    sleep 0.2
  done
  shot sales.png 3
  click 778 140 # the newest sale's "View"
  await 'GET /api/v1/sale/detail 20'
  shot sale_detail.png 3
  key Escape
  sleep 2
  click 778 276 # its "•••"
  sleep 1
  click 820 419 # "Sale Return": the return entry with the sale's lines
  shot sales_return.png 4
  key Escape
  sleep 2
  click 86 449 # "Sales" → "Quotation"
  await 'GET /api/v1/quotation'
  shot quotations.png 3
  click 73 391 # "Sales" → "Order": the orders board
  await 'GET /api/v1/order'
  shot orders.png 4
  key Escape
  sleep 2
  click 95 551 # "Purchases"
  sleep 1
  click 98 408 # "Purchases" → "All Purchases"
  await 'GET /api/v1/purchase/search'
  shot purchases.png 3
  click 92 568 # "Inventory"
  sleep 1
  click 93 454 # "Inventory" → "All Products"
  await 'GET /api/v1/product/search/v2'
  shot inventory.png 3
  click 1099 81 # "New Product"
  await 'GET /api/v1/product/sku'
  shot product_form.png 3
  key Escape
  sleep 2
  click 114 657 # "Inventory" → "Stock Transfers (V)"
  await 'GET /api/v1/stockTransfer'
  shot stock_transfers.png 3
  key Escape
  sleep 2

  click 1130 26 # "Sale" in the top bar: the classic POS
  sleep 5
  click 47 208 # its code cell
  typed 1003
  key Return # the product's stock lines: its one line here is chosen with Enter
  sleep 2
  key Return
  sleep 2
  typed 2 # the quantity, then Enter through the price and the discount to the next line
  key Return
  sleep 1
  key Return
  sleep 1
  key Return
  sleep 1
  key Return
  shot pos_classic.png 2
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
