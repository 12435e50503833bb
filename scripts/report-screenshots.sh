#!/usr/bin/env bash
# Pictures of every report (first pages, as PNG, with their PDFs) and of the
# report windows on the demo exercise, in the folder given (default
# /tmp/report-screenshots). Look at them after changing a report layout.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${1:-/tmp/report-screenshots}"
cmake --build build --target report_screenshots -j3 >/dev/null
rm -rf "$OUT"
QT_QPA_PLATFORM=offscreen build/scripts/report_screenshots "$OUT"
echo "Imagens em $OUT"
