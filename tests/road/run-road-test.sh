#!/usr/bin/env bash
# Starts a private X server with a window manager and drives the game in it.
# usage: run-road-test.sh <road_driver> <program folder> <failure screenshot>
set -euo pipefail
driver=$1 program=$2 shot=$3
for n in ${TELKIRAN_TEST_DISPLAYS:-$(seq 71 99)}; do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=:$n; break; }
done
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-road-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
# The player's kept "voorlezen" stays out of it. The game plays silent, as
# without a speech service (voice_game_check hears it): a speech-dispatcher it
# started here, with no sound server, would outlive the test.
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/no-voice/speechd.sock
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() { [[ -n "$wm" ]] && kill "$wm" 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"; true; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
"$driver" "$program" "$shot"
