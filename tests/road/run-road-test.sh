#!/usr/bin/env bash
# Starts a private X server with a window manager and drives the game in it.
# usage: run-road-test.sh <road_driver> <program folder> <failure screenshot> [WxH]
# The screen is WxH pixels (1600x1000 when not given).
# TELKIRAN_ROAD_DISPLAY=:N picks the display; otherwise the first free one from :71.
set -euo pipefail
driver=$1 program=$2 shot=$3 size=${4:-1600x1000}
display=${TELKIRAN_ROAD_DISPLAY:-}
if [[ -z $display ]]; then
  for n in ${TELKIRAN_TEST_DISPLAYS:-$(seq 71 99)}; do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=:$n; break; }
  done
fi
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-road-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
# The player's kept "voorlezen" stays out of it. The game plays silent, as
# on a machine without a sound device (voice_game_check hears it): a sound
# server it started for itself here would outlive the test.
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
# The results the game keeps go to a folder of the run, not the user's.
export XDG_DATA_HOME=$XDG_RUNTIME_DIR/data
# And the splash's kept picture.
export XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache
skip() { echo "SKIP: $*"; exit 77; }
source "$(dirname "$0")/../support/session.sh"
no_sound_device
# -noreset: the probe below is the first client to go; without it the server
# would reset then, and refuse a client for a moment.
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
wm=""
# Never stops half-way (a window manager already gone must not leave the X
# server running), and lets the display go before the script ends.
cleanup() {
  [[ -z "$wm" ]] || kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
export DISPLAY=$display

# Polls a command every 50 ms until it succeeds, for at most $1 seconds.
wait_until() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

wait_until 10 xdpyinfo || { echo "road test: the X server on $display did not start" >&2; exit 1; }
# Another server on the same display would answer just as well.
kill -0 "$xvfb" 2>/dev/null || { echo "road test: display $display is taken" >&2; exit 1; }
unset QT_QPA_PLATFORM
openbox >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 &
wm=$!
wait_until 10 wm_running || {
  echo "road test: the window manager did not start" >&2
  cat "$XDG_RUNTIME_DIR/openbox.log" >&2
  kill -0 "$wm" 2>/dev/null && echo "(still running)" >&2 || echo "(it ended)" >&2
  xprop -root _NET_SUPPORTING_WM_CHECK >&2 || true
  exit 1
}
"$driver" "$program" "$shot"
