#!/usr/bin/env bash
# The voice in the built game: a private X server and a private PulseAudio
# server with two null sinks, one for the voice and one for the music, so the
# voice is heard apart from the music: the server routes the game's voice (its
# stream's media role is a11y) to the voice sink, and the music to the default.
# Exits 77 (skipped) with a message when a piece is missing.
# usage: run-game-voice-check.sh <program folder> [report file]
set -euo pipefail
program=$1
report=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool xwininfo xdpyinfo pulseaudio pactl parec; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
[[ -x /usr/bin/python3 ]] || skip "python3 is not installed"
[[ -x $program/telkiran ]] || skip "the game is not built in $program"

display=""
for n in ${TELKIRAN_TEST_DISPLAYS:-$(seq 71 99)}; do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=:$n; break; }
done
[[ -n $display ]] || skip "no free X display"
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-gamevoice-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
# The results the game keeps go to a folder of the run, not the user's.
export XDG_DATA_HOME=$XDG_RUNTIME_DIR/data
# And the splash's kept picture.
export XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache
unset PULSE_SERVER QT_QPA_PLATFORM
xvfb="" wm="" pulse=""
cleanup() {
  set +e
  for p in "$wm" "$pulse" "$xvfb"; do [[ -n "$p" ]] && kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
  true
}
trap cleanup EXIT
source "$(dirname "$0")/../support/session.sh"

start_x "$display"

start_pulse telkiran_voice:a11y telkiran_music
pactl set-default-sink telkiran_music >/dev/null

timeout 170 /usr/bin/python3 "$here/game_voice_check.py" "$program" telkiran_voice.monitor telkiran_music.monitor \
  ${report:+"$report"}
