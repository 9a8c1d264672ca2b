#!/usr/bin/env bash
# Starts a private PulseAudio server with a null sink and runs the voice's
# sound check against it. Exits 77 (skipped) with a message when a piece is
# missing.
# usage: run-sound-check.sh <voice_sound_check> [gtest arguments]
set -euo pipefail
check=$1
shift
skip() { echo "SKIP: $*"; exit 77; }
for tool in pulseaudio pactl parec; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-voice-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
pulse=""
cleanup() {
  [[ -n "$pulse" ]] && kill "$pulse" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
  true
}
trap cleanup EXIT
source "$(dirname "$0")/../support/session.sh"
start_pulse telkiran_voice
pactl set-default-sink telkiran_voice >/dev/null
export TELKIRAN_SOUND_SOURCE=telkiran_voice.monitor
export TELKIRAN_SOUND_WAV=${TELKIRAN_SOUND_WAV:-$(dirname "$check")/voice-check.wav}
"$check" "$@"
