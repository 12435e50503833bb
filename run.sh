#!/usr/bin/env bash
# Sets everything up and starts the program on the demo exercise:
# installs what is missing, builds, creates ./demo once, runs zobetcepb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
DEMO_DIR="${ZOBETCEPB_HOME:-$PWD/demo}"
"$BUILD_DIR/make_demo" "$DEMO_DIR"
export ZOBETCEPB_HOME="$DEMO_DIR"
exec "$BUILD_DIR/zobetcepb" "$@"
