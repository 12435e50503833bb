#!/usr/bin/env bash
# Sets everything up and starts the program on the demo exercise:
# installs what is missing, builds, creates ./demo once, runs zobetcepb.
set -euo pipefail
cd "$(dirname "$0")"

# The program is a window: without a graphical session Qt would abort it
# only after the whole first build. A platform that needs no display
# (QT_QPA_PLATFORM=offscreen, vnc, linuxfb, ...) is taken as asked.
needs_no_display() {
  local p
  IFS=';' read -ra platforms <<<"${QT_QPA_PLATFORM:-}"
  for p in "${platforms[@]}"; do
    case "${p%%:*}" in
      offscreen | minimal | minimalegl | vnc | linuxfb | eglfs | vkkhrdisplay) return 0 ;;
    esac
  done
  return 1
}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && ! needs_no_display; then
  cat >&2 <<'MSG'
O zobetcepb é um programa de janelas: precisa de uma sessão gráfica, e este
terminal não tem nenhuma (DISPLAY e WAYLAND_DISPLAY estão vazias).
Execute ./run.sh num terminal da área de trabalho (X11 ou Wayland), ou por
"ssh -X" a partir de um computador com tela.
Nada foi instalado nem compilado. Os testes não precisam de tela: ./test.sh
MSG
  exit 1
fi

scripts/install-deps.sh
# Only what this script runs: the tests and benchmarks are test.sh's.
scripts/build.sh zobetcepb make_demo
BUILD_DIR="${BUILD_DIR:-build}"
DEMO_DIR="${ZOBETCEPB_HOME:-$PWD/demo}"
"$BUILD_DIR/make_demo" "$DEMO_DIR"
export ZOBETCEPB_HOME="$DEMO_DIR"
exec "$BUILD_DIR/zobetcepb" "$@"
