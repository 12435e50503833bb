#!/usr/bin/env bash
# Tries shapes of host data on the money files: the table of shape cases of
# tests/generation/shapes (MoneyShapes), every (shape, target, year) once or
# a seed's draws, in as many processes as asked, each a shard of the cases.
#
#   scripts/money-shapes.sh --all [--jobs N] [--from P] [--case I] [--fresh | --by-table] [--clock]
#   scripts/money-shapes.sh [--seed N] [--count N] [--jobs N] [--case I] [--fresh | --by-table] [--clock]
#   scripts/money-shapes.sh --cases LIST [--jobs N] [--fresh | --by-table] [--clock]
#
# --all runs every case of the table (the shapes listed by hand and those
# drawn from the writers' own queries, on every target of every year); CI
# runs a fixed sample of it. Without --all: --count cases drawn with a seed
# (default: a seed from the clock, printed, and 2000 draws). Jobs default to
# half the processors. A failure names the case and the line that replays
# it alone (--case I, with --all or the same --seed). --cases tries the
# cases a list names by their place in the table (numbers separated by
# anything else: "12,873 4410", or a file of them; a file of an earlier
# run's output gives the cases its replay lines name), each once. Each process's output
# is kept in $OUT (build/money-shapes by default); the failures are printed
# at the end, then each shard's count of cases (holding, vacuous, failing)
# and how many cases reached each writer's file.
# The whole table takes hours: each shard prints "position P of N reached"
# as it goes, and --from P goes on from the lowest position the shards of a
# stopped run reached (the cases are tried in a spread order, the same for
# every run of one table; another demo or other shapes make another table).
# Each process keeps one copy of each year's prepared demo attached and tries
# its cases there one after the other, each in a transaction it rolls back,
# and runs only the files that read what the shape changed: a table whose
# rows it added or took away, or a column it changed that the file's
# statements name (or a table they read whole). --by-table runs every file
# that reads a table the shape wrote, --fresh gives every case a fresh copy
# and runs its files so (slower, both; the verdicts are the same), --clock
# prints where each case's time went.
# Build first (scripts/build.sh or cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
PROGRAM="$BUILD_DIR/tests/test_generation_shapes"
SEED="$(date +%s)"
COUNT=2000
JOBS=$(( ($(nproc) + 1) / 2 ))
CASE=""
CASES=""
ALL=""
FROM=""
FRESH=""
BY_TABLE=""
CLOCK=""
while [ $# -gt 0 ]; do
  case "$1" in
    --all) ALL=1; shift ;;
    --seed) SEED="$2"; shift 2 ;;
    --count) COUNT="$2"; shift 2 ;;
    --jobs) JOBS="$2"; shift 2 ;;
    --case) CASE="$2"; shift 2 ;;
    --cases) CASES="$2"; shift 2 ;;
    --from) FROM="$2"; shift 2 ;;
    --fresh) FRESH=1; shift ;;
    --by-table) BY_TABLE=1; shift ;;
    --clock) CLOCK=1; shift ;;
    *) echo "uso: $0 [--all | --seed N --count N | --cases LISTA] [--jobs N] [--from P] [--case I] [--fresh] [--by-table] [--clock]" >&2; exit 2 ;;
  esac
done
if [ ! -x "$PROGRAM" ]; then
  echo "$PROGRAM não existe: compile primeiro (scripts/build.sh)" >&2
  exit 2
fi
OUT="${OUT:-$BUILD_DIR/money-shapes}"
mkdir -p "$OUT"
rm -f "$OUT"/shard-*.txt
export QT_QPA_PLATFORM=offscreen ZOBE_SHAPES_SHARDS="$JOBS"
if [ -n "$CASES" ]; then
  if [ -f "$CASES" ]; then
    # Replay lines ("ZOBE_SHAPES_CASE=13932"), else every number of it.
    if grep -q 'ZOBE_SHAPES_CASE=' "$CASES"; then
      CASES="$(grep -o 'ZOBE_SHAPES_CASE=[0-9]\+' "$CASES" | grep -o '[0-9]\+' | awk '!seen[$0]++' | tr '\n' ' ')"
    else
      CASES="$(grep -o '[0-9]\+' "$CASES" | awk '!seen[$0]++' | tr '\n' ' ')"
    fi
  fi
  echo "listed cases, $JOBS jobs; output in $OUT"
  export ZOBE_SHAPES_CASES="$CASES"
elif [ -n "$ALL" ]; then
  echo "every case, $JOBS jobs; output in $OUT"
  export ZOBE_SHAPES_ALL=1
else
  echo "seed $SEED, $COUNT cases, $JOBS jobs; output in $OUT"
  export ZOBE_SHAPES_SEED="$SEED" ZOBE_SHAPES_COUNT="$COUNT"
fi
if [ -n "$FROM" ]; then
  export ZOBE_SHAPES_FROM="$FROM"
fi
if [ -n "$FRESH" ]; then
  export ZOBE_SHAPES_FRESH=1
fi
if [ -n "$BY_TABLE" ]; then
  export ZOBE_SHAPES_BY_TABLE=1
fi
if [ -n "$CLOCK" ]; then
  export ZOBE_SHAPES_CLOCK=1
fi
if [ -n "$CASE" ]; then
  export ZOBE_SHAPES_CASE="$CASE"
fi
pids=()
for ((shard = 0; shard < JOBS; shard++)); do
  ZOBE_SHAPES_SHARD=$shard "$PROGRAM" --gtest_filter='MoneyShapes/ShapeCases.Hold/0' \
    > "$OUT/shard-$shard.txt" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
grep -h -A2 'Failure$' "$OUT"/shard-*.txt | grep -v -e 'Failure$' -e '^--$' -e '^Failed$' || true
grep -h -e '^seed ' -e '^every case' -e '^listed cases' -e '^cases tried again' "$OUT"/shard-*.txt || true
# How many cases reached each writer's file, over every shard.
echo "cases that reached each file, every shard:"
sed -n 's/^cases that reached each file: //p' "$OUT"/shard-*.txt | tr ',' '\n' \
  | awk 'NF == 2 { n[$1] += $2 } END { for (w in n) printf "  %s %d\n", w, n[w] }' | sort || true
if [ $status -ne 0 ]; then
  echo "some shapes broke the rule: see above and $OUT"
fi
exit $status
