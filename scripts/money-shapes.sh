#!/usr/bin/env bash
# Tries many shapes of host data on the money files: the random shapes of
# tests/generation/shapes (MoneyShapes) with a seed and a count of one's
# choosing, in as many processes as asked, each a shard of the cases.
#
#   scripts/money-shapes.sh [--seed N] [--count N] [--jobs N] [--case N]
#
# Defaults: a seed from the clock (printed), 2000 mutations, as many jobs as
# half the processors. A failure names the case and the line that replays it
# alone (--seed N --case I). Each process's output is kept in
# $OUT (build/money-shapes by default); the failures are printed at the end.
# Build first (scripts/build.sh or cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
PROGRAM="$BUILD_DIR/tests/test_generation_shapes"
SEED="$(date +%s)"
COUNT=2000
JOBS=$(( ($(nproc) + 1) / 2 ))
CASE=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) SEED="$2"; shift 2 ;;
    --count) COUNT="$2"; shift 2 ;;
    --jobs) JOBS="$2"; shift 2 ;;
    --case) CASE="$2"; shift 2 ;;
    *) echo "uso: $0 [--seed N] [--count N] [--jobs N] [--case N]" >&2; exit 2 ;;
  esac
done
if [ ! -x "$PROGRAM" ]; then
  echo "$PROGRAM não existe: compile primeiro (scripts/build.sh)" >&2
  exit 2
fi
OUT="${OUT:-$BUILD_DIR/money-shapes}"
mkdir -p "$OUT"
rm -f "$OUT"/shard-*.txt
echo "seed $SEED, $COUNT mutations, $JOBS jobs; output in $OUT"
export QT_QPA_PLATFORM=offscreen ZOBE_SHAPES_SEED="$SEED" ZOBE_SHAPES_COUNT="$COUNT" ZOBE_SHAPES_SHARDS="$JOBS"
if [ -n "$CASE" ]; then
  export ZOBE_SHAPES_CASE="$CASE"
fi
pids=()
for ((shard = 0; shard < JOBS; shard++)); do
  ZOBE_SHAPES_SHARD=$shard "$PROGRAM" --gtest_filter='MoneyShapes/RandomShapes.Hold/0' \
    > "$OUT/shard-$shard.txt" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
grep -h -A2 'Failure$' "$OUT"/shard-*.txt | grep -v -e 'Failure$' -e '^--$' -e '^Failed$' || true
grep -h '^seed ' "$OUT"/shard-*.txt || true
if [ $status -ne 0 ]; then
  echo "some shapes broke the rule (seed $SEED): see above and $OUT"
fi
exit $status
