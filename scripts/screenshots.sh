#!/bin/sh
# Pictures of the relationship screens and pick lists on a fresh demo
# exercise, driven as a user would: scripts/screenshots.sh [output folder]
# (default /tmp/zobetcepb-screens). Look at the PNGs and messages.txt.
# The folder "ciclo" holds the loop of an allocation not related to the
# court's codes: the generator's warning, the screen it names, the row
# related there, and the run again without the warning (on a demo of its
# own, since it changes the demo's rows). The folder "sair" holds what
# leaving costs (leaving_shots, on a demo of its own): "Voltar" on screen 7
# with changes not saved, Esc on the main window during a run and with
# nothing under way.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/zobetcepb-screens}
demo=$(mktemp -d /tmp/zobetcepb-screens-demo.XXXXXX)
loop=$(mktemp -d /tmp/zobetcepb-screens-loop.XXXXXX)
leave=$(mktemp -d /tmp/zobetcepb-screens-leave.XXXXXX)
trap 'rm -rf "$demo" "$loop" "$leave"' EXIT
cmake --build "$here/build" --target make_demo relationship_screens unrelated_loop leaving_shots
rmdir "$demo" "$loop" "$leave"
"$here/build/make_demo" "$demo"
"$here/build/make_demo" "$loop"
"$here/build/make_demo" "$leave"
rm -rf "$out"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$here/build/scripts/drivers/relationship_screens" "$demo" "$out"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ZOBETCEPB_HOME="$loop" \
    "$here/build/scripts/drivers/unrelated_loop" "$loop" "$out/ciclo"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$here/build/scripts/drivers/leaving_shots" "$leave" "$out/sair"
echo "Imagens em $out"
