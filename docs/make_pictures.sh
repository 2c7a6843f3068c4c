#!/usr/bin/env bash
# Makes the pictures of the user guide with the renderer, so that they show
# what the library draws today:  docs/make_pictures.sh [path/to/vantrel-render]
# (./run docs builds the renderer and runs this).
set -euo pipefail
DOCS=$(cd "$(dirname "$0")" && pwd)
RENDER=${1:-$DOCS/../build/release/apps/vantrel-render}
OUT=$DOCS/pictures
WIDTH=960
HEIGHT=600
PLANNER_WIDTH=340
PLANNER_FIRST_ROW=14
mkdir -p "$OUT"

"$RENDER" --demo -o "$OUT/day.png" --width $WIDTH --height $HEIGHT
"$RENDER" --demo --room -o "$OUT/room.png" --width $WIDTH --height $HEIGHT

# The week planner on the sample's first week, at the width its seven days
# and its category bars take, scrolled to 7 AM (row 14 of half hours) as the
# day grid's sample starts.
"$RENDER" --demo --planner -o "$OUT/week.png" --width $PLANNER_WIDTH --height $HEIGHT --scroll-y $PLANNER_FIRST_ROW

# The print layouts: PDF pages made by the renderer, page 1 of each turned into
# a picture by pdftoppm at the screen's scale (poppler-utils).
if "$RENDER" --help | grep -q -- "--pdf" && command -v pdftoppm >/dev/null; then
  PRINTED=$(mktemp -d)
  trap 'rm -rf "$PRINTED"' EXIT
  "$RENDER" --demo --pdf "$PRINTED/week.pdf" --from 2026-03-02 --to 2026-03-08
  "$RENDER" --demo --room --layout rooms --pdf "$PRINTED/rooms.pdf" --portrait
  "$RENDER" --demo --layout list --notes --pdf "$PRINTED/list.pdf" --from 2026-03-02 --to 2026-03-08 --portrait
  for layout in week rooms list; do
    pdftoppm -png -r 96 -f 1 -l 1 -singlefile "$PRINTED/$layout.pdf" "$OUT/print-$layout"
  done
fi
