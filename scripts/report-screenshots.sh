#!/usr/bin/env bash
# Pictures of every report (first pages, as PNG, with their PDFs), of the
# report windows, and of the reports printed through the real main window on
# a demo exercise, in the folder given (default /tmp/report-screenshots).
# Look at them after changing a report layout or window.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${1:-/tmp/report-screenshots}"
cmake --build build --target report_screenshots report_mainwindow_shots make_demo -j3 >/dev/null
rm -rf "$OUT"
mkdir -p "$OUT"
DEMO="$(mktemp -d)"
trap 'rm -rf "$DEMO"' EXIT
build/make_demo "$DEMO/demo" >/dev/null
QT_QPA_PLATFORM=offscreen build/scripts/drivers/report_screenshots "$OUT"
# The main window on a screen of a common notebook's size.
QT_QPA_PLATFORM=xcb ZOBETCEPB_HOME="$DEMO/demo" ZOBETCEPB_INSTANCE_NAME="report-shots-$$" \
  xvfb-run -a -s '-screen 0 1366x768x24' build/scripts/drivers/report_mainwindow_shots "$OUT"
echo "Imagens em $OUT"
