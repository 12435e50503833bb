#!/usr/bin/env bash
# Pictures of the generator window on a fresh demo exercise, driven as a user
# would (March for the city hall, then consolidated, the file-selection page
# and the error grid): scripts/generator_shots.sh [output folder] [exercise]
# (default /tmp/zobetcepb-generator, 2026). Look at the PNGs; the messages
# and the error log are printed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
out="${1:-/tmp/zobetcepb-generator}"
exercise="${2:-2026}"
demo=$(mktemp -d /tmp/zobetcepb-generator-demo.XXXXXX)
trap 'rm -rf "$demo"' EXIT
cmake --build "$build" --target make_demo generator_demo_run
rmdir "$demo"
"$build/make_demo" "$demo" "$exercise"
rm -rf "$out"
ZOBETCEPB_HOME="$demo" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
  "$build/scripts/drivers/generator_demo_run" "$out" "$exercise"
echo "Imagens em $out"
