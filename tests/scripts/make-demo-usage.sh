#!/usr/bin/env bash
# make_demo asked for help prints its usage and makes nothing; an option it
# does not know is refused with the usage, never taken for the name of the
# folder to build the demo in. Run in an empty folder: nothing may appear.
set -u
make_demo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2

failed=0
# expected status | stream the usage goes to | arguments
while IFS='|' read -r expected stream args; do
  read -ra argv <<<"$args"
  out=$("$make_demo" "${argv[@]}" 2>"$work.err")
  status=$?
  err=$(cat "$work.err"); rm -f "$work.err"
  text=$out; [ "$stream" = stderr ] && text=$err
  if [ "$status" -ne "$expected" ]; then
    echo "[$args] status $status, $expected expected: $out $err"; failed=1
  elif ! grep -q "^uso: make_demo <pasta>" <<<"$text"; then
    echo "[$args] no usage on $stream: $out $err"; failed=1
  fi
  if [ -n "$(ls -A "$work")" ]; then
    echo "[$args] made: $(ls -A "$work")"; failed=1
    rm -rf "${work:?}"/* "$work"/.[!.]* 2>/dev/null
  fi
done <<'CASES'
0|stdout|--help
0|stdout|-h
0|stdout|demo 2025 --help
2|stderr|--ajuda
2|stderr|demo --ano 2025
2|stderr|
CASES
exit $failed
