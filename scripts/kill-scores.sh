#!/usr/bin/env bash
# Kills a game's score saves at random moments many more times than the test
# does, and checks after each kill that the top ten is the old or the new one
# and that the next save leaves no temporary file.
# Usage: scripts/kill-scores.sh [rounds] [seed]   (default 3000, 20261216)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=${TELKIRAN_BUILD_DIR:-$root/build}
cmake --build "$build" --target scores_tests >/dev/null
SCORES_CRASH_ROUNDS="${1:-3000}" SCORES_CRASH_SEED="${2:-20261216}" QT_QPA_PLATFORM=offscreen \
  exec "$build/bin/scores_tests" --gtest_filter='CrashConsistency.*'
