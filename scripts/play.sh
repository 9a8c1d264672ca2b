#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --play
# Only the game: the tests and benchmarks are ./scripts/test.sh's.
TELKIRAN_BUILD_DIR=${TELKIRAN_BUILD_DIR:-$root/build} "$root/scripts/build.sh" \
  -DTELKIRAN_BUILD_TESTS=OFF -DTELKIRAN_BUILD_BENCHMARKS=OFF
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play.sh: no display (DISPLAY or WAYLAND_DISPLAY is not set). Start it from a desktop session," >&2
  echo "or under Xvfb: Xvfb :5 -screen 0 1600x1000x24 & DISPLAY=:5 openbox & DISPLAY=:5 scripts/play.sh" >&2
  exit 2
fi
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  export XDG_RUNTIME_DIR=/tmp/telkiran-runtime-$(id -u)
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
exec "${TELKIRAN_BUILD_DIR:-$root/build}/bin/telkiran"
