#!/usr/bin/env bash
# Configures and builds the project in ./build (or $BUILD_DIR): everything,
# or only the targets given as arguments (run.sh builds the program and the
# demo builder, not the tests, benchmarks and harnesses it does not run).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
# Release without debug info: with it the test programs take several gigabytes,
# more than a build machine can be counted on to have free. BUILD_TYPE=Debug
# or RelWithDebInfo when a debugger is needed.
# Under CI (or ZOBE_WERROR=ON) a compiler warning fails the build.
WERROR=OFF
if [ -n "${CI:-}" ] || [ "${ZOBE_WERROR:-}" = ON ]; then
  WERROR=ON
fi
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DZOBE_WERROR="$WERROR"
elif ! grep -q "^ZOBE_WERROR:BOOL=$WERROR\$" "$BUILD_DIR/CMakeCache.txt"; then
  cmake -S . -B "$BUILD_DIR" -DZOBE_WERROR="$WERROR"
fi
TARGETS=()
if [ "$#" -gt 0 ]; then
  TARGETS=(--target "$@")
fi
cmake --build "$BUILD_DIR" -j "$(nproc)" "${TARGETS[@]}"
