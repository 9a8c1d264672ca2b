#!/usr/bin/env bash
# The voice in the built game: a private X server and a private PulseAudio
# server with two null sinks, one for the voice and one for the music, so the
# voice is heard apart from the music. speech-dispatcher is started here,
# speaking into the voice sink; the game plays its music into the other.
# Exits 77 (skipped) with a message when a piece is missing.
# usage: run-game-voice-check.sh <program folder> [report file]
set -euo pipefail
program=$1
report=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool xwininfo xdpyinfo pulseaudio pactl parec speech-dispatcher; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
[[ -x /usr/bin/python3 ]] || skip "python3 is not installed"
[[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] ||
  skip "speech-dispatcher-espeak-ng is not installed: no Dutch voice"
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
unset PULSE_SERVER SPEECHD_ADDRESS QT_QPA_PLATFORM
xvfb="" wm="" pulse="" speechd=""
cleanup() {
  set +e
  [[ -n "$speechd" ]] && kill "$speechd" 2>/dev/null
  local pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
  [[ -s $pidfile ]] && kill "$(cat "$pidfile")" 2>/dev/null
  for p in "$wm" "$pulse" "$xvfb"; do [[ -n "$p" ]] && kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
  true
}
trap cleanup EXIT
source "$(dirname "$0")/../support/session.sh"

start_x "$display"

start_pulse telkiran_voice telkiran_music

# Started before the game, so it speaks into the voice sink; it stays up
# between the runs (-t 0) and is stopped by its pid.
PULSE_SINK=telkiran_voice speech-dispatcher -s -t 0 >/dev/null 2>&1 &
speechd=$!
for _ in $(seq 100); do
  [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break
  kill -0 "$speechd" 2>/dev/null || skip "speech-dispatcher does not start here"
  sleep 0.05
done
[[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] || skip "speech-dispatcher made no socket"

export PULSE_SINK=telkiran_music
timeout 170 /usr/bin/python3 "$here/game_voice_check.py" "$program" telkiran_voice.monitor telkiran_music.monitor \
  ${report:+"$report"}
