#!/usr/bin/env bash
# What the voice costs at start-up and at rest: the game as built, beside
# another build (for example one of an earlier commit) when one is given.
# usage: bench/measure-voice.sh <build dir> [<other build dir>]
# (needs Xvfb, openbox, xdotool, pulseaudio; bench/startup_probe in each build)
# A speech service a build starts for itself (an older build's speech-dispatcher)
# is counted with the game. Prints a table; the figures in docs/measurements.md
# ("The voice in the game") were made with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
other=${2:-}
runs=${RUNS:-7}

display=""
for n in ${TELKIRAN_TEST_DISPLAYS:-$(seq 71 99)}; do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=:$n; break; }
done
[[ -n $display ]] || { echo "no free X display" >&2; exit 1; }
base=$(mktemp -d /tmp/telkiran-measure-voice-XXXXXX)
chmod 700 "$base"
# Settings and results of their own: a measurement adds no child to the real record.
export XDG_RUNTIME_DIR=$base XDG_CONFIG_HOME=$base/config XDG_DATA_HOME=$base/data XDG_CACHE_HOME=$base/cache
unset SPEECHD_ADDRESS PULSE_SERVER
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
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
game=""
# A speech service started for the game in this runtime folder, and its modules.
speech_pids() {
  local p
  for p in /proc/[0-9]*; do
    case $(cat "$p/comm" 2>/dev/null) in speech-dispatch | sd_*) ;; *) continue ;; esac
    grep -qa "^XDG_RUNTIME_DIR=$base\$" <(tr '\0' '\n' <"$p/environ" 2>/dev/null) && echo "${p#/proc/}"
  done
}
cleanup() {
  set +e
  [[ -n "$game" ]] && kill "$game" 2>/dev/null
  for s in $(speech_pids); do kill "$s" 2>/dev/null; done
  kill "$wm" "$pulse" "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$base"
  true
}
trap cleanup EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# CPU time of processes in ns, the scheduler's own count.
cpu_ns() { local p t n=0; for p in "$@"; do for t in /proc/"$p"/task/*; do n=$((n + $(cut -d' ' -f1 "$t"/schedstat 2>/dev/null || echo 0))); done; done; echo "$n"; }

# startup <label> <build> [nodevice]: exec -> splash on screen, splash end -> main screen on screen.
startup() {
  local label=$1 dir=$2 how=${3:-} splash=() main=() s m
  for _ in $(seq "$runs"); do
    if [[ $how == nodevice ]]; then
      : >"$base/no-alsa.conf"
      read -r s m _ < <(ALSA_CONFIG_PATH=$base/no-alsa.conf PULSE_SERVER=unix:$base/nowhere \
        SPEECHD_ADDRESS=unix_socket:$base/nowhere/speechd.sock "$dir/bin/startup_probe" "$dir/bin/telkiran" 15000)
    else
      read -r s m _ < <("$dir/bin/startup_probe" "$dir/bin/telkiran" 15000)
    fi
    splash+=("$s"); main+=("$((m - s - 3000))")
    for p in $(speech_pids); do kill "$p" 2>/dev/null || true; done
    sleep 0.3
  done
  printf '%-40s exec to splash %4s ms (all: %s); splash end to main screen %4s ms (all: %s)\n' "$label" \
    "$(printf '%s\n' "${splash[@]}" | median)" "${splash[*]}" "$(printf '%s\n' "${main[@]}" | median)" "${main[*]}"
}

# idle <label> <build>: the CPU the game (and a speech service) used in its first 8 s
# (splash, prompt, main screen, the voice starting), then at rest on the main screen
# with the start-up tune playing, over 20 s.
idle() {
  local label=$1 dir=$2 start g0 g1 p0 p1 s0 s1 first
  (cd "$dir/bin" && exec ./telkiran) &
  game=$!
  start=$(date +%s.%N)
  for _ in $(seq 100); do xdotool search --onlyvisible --name '^JE NAAM IS' >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.3
  xdotool type --delay 20 "Meter"
  xdotool key Return
  sleep "$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN {d = 8 - (n - s); print (d > 0 ? d : 0)}')"
  first=$(( $(cpu_ns "$game") + $(cpu_ns $(speech_pids)) ))
  g0=$(cpu_ns "$game"); p0=$(cpu_ns "$pulse"); s0=$(cpu_ns $(speech_pids))
  sleep 20
  g1=$(cpu_ns "$game"); p1=$(cpu_ns "$pulse"); s1=$(cpu_ns $(speech_pids))
  printf '%-40s CPU in the first 8 s: %.2f s; at rest with music: game %.2f %%, server %.2f %%, speech service %.2f %% of a core; RSS %.1f MB, %d threads\n' \
    "$label" "$(awk -v n="$first" 'BEGIN {print n / 1e9}')" \
    "$(awk -v a="$g0" -v b="$g1" 'BEGIN {print (b - a) / 2e8}')" \
    "$(awk -v a="$p0" -v b="$p1" 'BEGIN {print (b - a) / 2e8}')" \
    "$(awk -v a="$s0" -v b="$s1" 'BEGIN {print (b - a) / 2e8}')" \
    "$(awk '/VmRSS/ {print $2 / 1024}' /proc/"$game"/status)" "$(ls /proc/"$game"/task | wc -l)"
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  for p in $(speech_pids); do kill "$p" 2>/dev/null || true; done
  sleep 0.5
}

[[ -n $other ]] && startup "other build" "$other"
startup "this build" "$build"
[[ -n $other ]] && startup "other build, no sound device" "$other" nodevice
startup "this build, no sound device" "$build" nodevice
[[ -n $other ]] && idle "other build" "$other"
idle "this build" "$build"
