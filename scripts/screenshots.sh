#!/bin/sh
# Pictures of the relationship screens and pick lists on a fresh demo
# exercise, driven as a user would: scripts/screenshots.sh [output folder]
# (default /tmp/zobetcepb-screens). Look at the PNGs and messages.txt.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/zobetcepb-screens}
demo=$(mktemp -d /tmp/zobetcepb-screens-demo.XXXXXX)
trap 'rm -rf "$demo"' EXIT
cmake --build "$here/build" --target make_demo relationship_screens
rmdir "$demo"
"$here/build/make_demo" "$demo"
rm -rf "$out"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$here/build/scripts/drivers/relationship_screens" "$demo" "$out"
echo "Imagens em $out"
