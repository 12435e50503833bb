#!/usr/bin/env bash
# Pictures of every report on a fresh demo exercise, in the folder given
# (default /tmp/report-screenshots): each annex and fleet table as PDF and
# PNG pages for March, a period and an entity (render_reports), the printed
# error log and the report windows (report_screenshots), and the reports
# printed through the real main window (report_mainwindow_shots, under Xvfb).
# Look at them after changing a report, its layout or its window.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${1:-/tmp/report-screenshots}"
cmake --build build --target render_reports report_screenshots report_mainwindow_shots make_demo -j3 >/dev/null
rm -rf "$OUT"
mkdir -p "$OUT"
DEMO="$(mktemp -d)"
trap 'rm -rf "$DEMO"' EXIT
build/make_demo "$DEMO/demo" >/dev/null
export QT_QPA_PLATFORM=offscreen
# Every report for March, consolidated; for a period; for the chamber.
build/scripts/drivers/render_reports --home "$DEMO/demo" --mes 03 --png "$OUT/marco"
build/scripts/drivers/render_reports --home "$DEMO/demo" --periodo 05/03/2026-20/03/2026 --png "$OUT/periodo"
build/scripts/drivers/render_reports --home "$DEMO/demo" --mes 03 --entidade 2 --png "$OUT/entidade2"
ZOBETCEPB_HOME="$DEMO/demo" build/scripts/drivers/report_screenshots "$OUT"
# The main window on a screen of a common notebook's size.
QT_QPA_PLATFORM=xcb ZOBETCEPB_HOME="$DEMO/demo" ZOBETCEPB_INSTANCE_NAME="report-shots-$$" \
  xvfb-run -a -s '-screen 0 1366x768x24' build/scripts/drivers/report_mainwindow_shots "$OUT"
echo "Imagens em $OUT"
