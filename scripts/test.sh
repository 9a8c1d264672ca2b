#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=${TELKIRAN_BUILD_DIR:-$root/build}
TELKIRAN_BUILD_DIR=$build "$root/scripts/build.sh" -DTELKIRAN_BUILD_TESTS=ON -DTELKIRAN_BUILD_BENCHMARKS=ON

# Widget tests run headless; a dialog that nothing answers fails fast.
export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT=20000
# The game in its source language, Dutch, whatever the desktop speaks; the
# tests of the other languages ask for theirs.
export LANGUAGE=nl
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-test-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# The score file reader under AddressSanitizer and UBSan, with fuzzed input.
FUZZ_SCORES_DIR=$build/fuzz-scores "$root/scripts/fuzz-scores.sh" "${FUZZ_SECONDS:-60}" 2>&1 | tail -n 12
# The settings files and the record of results, briefly: their seeds run as unit tests too.
FUZZ_FILES_DIR=$build/fuzz-files "$root/scripts/fuzz-files.sh" "${FUZZ_FILES_SECONDS:-20}"

# Unit and widget tests, the install check, and the whole game in a real X
# server (label road).
cd "$build"
ctest --output-on-failure -j2 "$@"
