#!/usr/bin/env bash
# What the voice costs at start-up and at rest: the game as built against a
# build without the voice (for example one of the commit before it).
# usage: bench/measure-voice.sh <build dir> [<build dir without the voice>]
# (needs Xvfb, xdotool, pulseaudio, speech-dispatcher; bench/startup_probe in each build)
# Prints a table; the figures in docs/measurements.md ("The voice in the game") were made with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
before=${2:-}
runs=${RUNS:-7}

display=""
for n in ${TELKIRAN_TEST_DISPLAYS:-$(seq 71 99)}; do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=:$n; break; }
done
[[ -n $display ]] || { echo "no free X display" >&2; exit 1; }
base=$(mktemp -d /tmp/telkiran-measure-voice-XXXXXX)
chmod 700 "$base"
export XDG_RUNTIME_DIR=$base XDG_CONFIG_HOME=$base/config
unset SPEECHD_ADDRESS
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
# A sound server with a sink that goes nowhere: the music and the voice play for real.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-null-sink --load=module-native-protocol-unix \
  >/dev/null 2>&1 &
pulse=$!
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
speechd=""
game=""
# A speech-dispatcher the game spawned for itself in runtime folder $1, and its modules.
stop_spawned() {
  local p sp
  for p in /proc/[0-9]*; do
    if grep -qa -- "--socket-path $1/speech-dispatcher" "$p/cmdline" 2>/dev/null; then
      sp=${p#/proc/}
      for c in $(ps -o pid= --ppid "$sp"); do kill -9 "$c" 2>/dev/null || true; done
      kill -9 "$sp" 2>/dev/null || true
    fi
  done
}
cleanup() {
  set +e
  [[ -n "$game" ]] && kill "$game" 2>/dev/null
  [[ -n "$speechd" ]] && { for c in $(ps -o pid= --ppid "$speechd"); do kill "$c" 2>/dev/null; done; kill "$speechd" 2>/dev/null; }
  kill "$wm" "$pulse" "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$base"
  true
}
trap cleanup EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# startup <label> <build> [cold|none]: exec -> splash on screen, splash end -> main screen on screen.
startup() {
  local label=$1 dir=$2 how=${3:-} splash=() main=() s m run
  for _ in $(seq "$runs"); do
    if [[ $how == cold ]]; then
      # No speech service running yet: the game starts one for itself.
      run=$(mktemp -d "$base/cold-XXXXXX")
      chmod 700 "$run"
      read -r s m < <(XDG_RUNTIME_DIR=$run PULSE_SERVER=unix:$base/pulse/native "$dir/bin/startup_probe" "$dir/bin/telkiran" 15000)
      sleep 1
      stop_spawned "$run"
    elif [[ $how == none ]]; then
      read -r s m < <(SPEECHD_ADDRESS=unix_socket:$base/nowhere/speechd.sock "$dir/bin/startup_probe" "$dir/bin/telkiran" 15000)
    else
      read -r s m < <("$dir/bin/startup_probe" "$dir/bin/telkiran" 15000)
    fi
    splash+=("$s"); main+=("$((m - s - 3000))")
    sleep 0.3
  done
  printf '%-44s exec to splash %4s ms (all: %s); splash end to main screen %4s ms (all: %s)\n' "$label" \
    "$(printf '%s\n' "${splash[@]}" | median)" "${splash[*]}" "$(printf '%s\n' "${main[@]}" | median)" "${main[*]}"
}

ticks() { awk '{print $14+$15}' /proc/"$1"/stat; }
hz=$(getconf CLK_TCK)

# idle <label> <build>: the CPU the game used in its first 8 s (splash, prompt, main
# screen, the voice starting), then at rest on the main screen with the music on.
idle() {
  local label=$1 dir=$2 t0 t1 s0 s1 start
  (cd "$dir/bin" && exec ./telkiran) &
  game=$!
  start=$(date +%s.%N)
  for _ in $(seq 100); do xdotool search --onlyvisible --name '^JE NAAM IS' >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.3
  xdotool type --delay 20 "Meter"
  xdotool key Return
  sleep "$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN {d = 8 - (n - s); print (d > 0 ? d : 0)}')"
  t0=$(ticks "$game")
  s0=0; [[ -n "$speechd" ]] && s0=$(ticks "$speechd")
  sleep 20
  t1=$(ticks "$game")
  s1=0; [[ -n "$speechd" ]] && s1=$(ticks "$speechd")
  printf '%-44s CPU in the first 8 s: %.2f s; at rest with music: game %.2f %% of a core, speech-dispatcher %.2f %%, RSS %.1f MB\n' \
    "$label" "$(awk -v t="$t0" -v hz="$hz" 'BEGIN {print t / hz}')" \
    "$(awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN {print (b - a) * 100 / hz / 20}')" \
    "$(awk -v a="$s0" -v b="$s1" -v hz="$hz" 'BEGIN {print (b - a) * 100 / hz / 20}')" \
    "$(awk '/VmRSS/ {print $2 / 1024}' /proc/"$game"/status)"
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  sleep 0.5
}

[[ -n $before ]] && startup "without the voice" "$before"
startup "with the voice, no speech service" "$build" none
startup "with the voice, speech service not yet running" "$build" cold
# A speech service already running, as on a desktop where something spoke before.
speech-dispatcher -s -t 0 >/dev/null 2>&1 &
speechd=$!
for _ in $(seq 100); do [[ -S $base/speech-dispatcher/speechd.sock ]] && break; sleep 0.05; done
startup "with the voice, speech service running" "$build"
[[ -n $before ]] && idle "without the voice" "$before"
idle "with the voice (ready, not speaking)" "$build"
