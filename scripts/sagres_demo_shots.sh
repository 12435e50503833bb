#!/usr/bin/env bash
# Screenshots of "Consulta SAGRES" on the demo exercise, against the sample
# service on 127.0.0.1 (never the court): every listing filled, an error
# message and the wait window.
#
#   scripts/sagres_demo_shots.sh [pasta-das-imagens] [porta]
#
# Needs the build (scripts/build.sh) and xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${1:-/tmp/sagres-shots}"
PORT="${2:-8029}"
DEMO="${SAGRES_DEMO_DIR:-$PWD/build/sagres-demo}"
BUILD="${BUILD_DIR:-build}"
mkdir -p "$OUT"
[ -f "$DEMO/ZOBE.INI" ] || "$BUILD/make_demo" "$DEMO"

server_pid=""
stop_server() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true; server_pid=""; }
trap stop_server EXIT
start_server() {
  python3 scripts/sagres_sample_server.py --port "$PORT" "$@" >/dev/null 2>&1 &
  server_pid=$!
  for _ in $(seq 50); do
    python3 -c "import socket,sys; s=socket.socket(); sys.exit(s.connect_ex(('127.0.0.1',$PORT)))" && return 0
    sleep 0.1
  done
  echo "o serviço de exemplo não iniciou" >&2; exit 1
}
shots() {
  ZOBETCEPB_HOME="$DEMO" ZOBE_SAGRES_URL="http://127.0.0.1:$PORT" ZOBE_SETTINGS="${ZOBE_SETTINGS:-$OUT/settings.ini}" \
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD/scripts/drivers/sagres_listings_shots" "$OUT" "$1"
}

start_server
shots dados
stop_server
start_server --erro 500
shots erro
stop_server
start_server --erro lento
shots espera
