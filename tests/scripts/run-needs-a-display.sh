#!/usr/bin/env bash
# ./run.sh starts a window: without a graphical session it stops at once,
# saying in Portuguese what it needs, before anything is installed or built;
# with a display, or a Qt platform that needs none, it goes on. run.sh is
# copied beside a stand-in of the first script it calls, so that going on
# only leaves a mark: nothing is installed or built here.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$here/run.sh" "$work/"
printf '#!/bin/sh\ntouch "$(dirname "$0")/../went-on"\nexit 3\n' >"$work/scripts/install-deps.sh"
chmod +x "$work/scripts/install-deps.sh"

failed=0
# expected outcome | environment (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
# are unset first)
while IFS='|' read -r expected assignments; do
  rm -f "$work/went-on"
  read -ra vars <<<"$assignments"
  errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" bash "$work/run.sh" 2>&1 >/dev/null)
  status=$?
  got=refused
  [ -e "$work/went-on" ] && got=goes-on
  if [ "$got" != "$expected" ]; then
    echo "[$assignments] $got, $expected expected (status $status): $errors"
    failed=1
  elif [ "$got" = refused ] && { [ "$status" -ne 1 ] || ! grep -q "precisa de uma sessão gráfica" <<<"$errors"; }; then
    echo "[$assignments] status $status, message: $errors"
    failed=1
  fi
done <<'CASES'
refused|
refused|DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=
refused|QT_QPA_PLATFORM=xcb
refused|QT_QPA_PLATFORM=wayland;xcb
goes-on|DISPLAY=:0
goes-on|WAYLAND_DISPLAY=wayland-0
goes-on|QT_QPA_PLATFORM=offscreen
goes-on|QT_QPA_PLATFORM=offscreen:fontengine=freetype
goes-on|QT_QPA_PLATFORM=xcb;vnc
CASES
exit $failed
