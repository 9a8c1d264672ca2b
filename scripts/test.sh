#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=${TELKIRAN_BUILD_DIR:-$root/build}
TELKIRAN_BUILD_DIR=$build "$root/scripts/build.sh"

# Widget tests run headless; a dialog that nothing answers fails fast.
export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT=20000
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-test-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

cd "$build"
ctest --output-on-failure -j2 "$@"
