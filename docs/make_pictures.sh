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
mkdir -p "$OUT"

"$RENDER" --demo -o "$OUT/day.png" --width $WIDTH --height $HEIGHT
"$RENDER" --demo --room -o "$OUT/room.png" --width $WIDTH --height $HEIGHT

# The week view, once the renderer can draw it.
if "$RENDER" --help | grep -q -- "--planner"; then
  "$RENDER" --demo --planner -o "$OUT/week.png" --width $WIDTH --height $HEIGHT
fi
