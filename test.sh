#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The server tests run
# against a Firebird server that scripts/with-test-server.sh starts for the
# run and stops afterwards (root or sudo without a password needed; without
# them those tests are skipped, saying why).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# Only what the tests run: the other benchmarks and window drivers are a
# whole build's (scripts/build.sh without targets).
scripts/build.sh zobe_suite
ROOT="$PWD"
BUILD_DIR="${BUILD_DIR:-build}"
cd "$BUILD_DIR"
exec "$ROOT/scripts/with-test-server.sh" ctest --output-on-failure -j "$(nproc)" "$@"
