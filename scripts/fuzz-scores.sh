#!/usr/bin/env bash
# Builds the score file reader's fuzz target with clang and runs it.
# Usage: scripts/fuzz-scores.sh [seconds]   (default 60)
# FUZZ_SCORES_DIR sets the work folder (default build/fuzz-scores).
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${FUZZ_SCORES_DIR:-$root/build/fuzz-scores}"
fuzz="$root/tests/scores/fuzz"
mkdir -p "$work/corpus"

# Qt is built position independent, so its users must be too (-fPIC).
clang++ -std=c++20 -g -O1 -fPIC \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root/src" $(pkg-config --cflags Qt6Core) \
  "$fuzz/fuzz_score_reader.cpp" "$root/src/scores/TopTen.cpp" \
  $(pkg-config --libs Qt6Core) \
  -o "$work/fuzz_score_reader"

cp -n "$fuzz"/seeds/* "$work/corpus/" 2>/dev/null || true

exec "$work/fuzz_score_reader" \
  -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$fuzz/score.dict" -artifact_prefix="$work/" \
  "$work/corpus"
