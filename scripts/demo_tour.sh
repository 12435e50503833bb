#!/usr/bin/env bash
# A tour of a fresh demo exercise through the real main window, a picture of
# each screen and dialog: scripts/demo_tour.sh [output folder]
# (default /tmp/zobetcepb-tour). Look at the PNGs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
out="${1:-/tmp/zobetcepb-tour}"
cmake --build "$build" --target demo_tour
rm -rf "$out"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/scripts/drivers/demo_tour" "$out"
