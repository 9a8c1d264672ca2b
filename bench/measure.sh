#!/usr/bin/env bash
# Measures the game as a player meets it: start-up times, memory and CPU.
# usage: bench/measure.sh [build dir]   (needs Xvfb, openbox, xdotool, pulseaudio)
# Prints a table; the figures in docs/measurements.md were made with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program=$build/bin/telkiran
probe=$build/bin/startup_probe
runs=${RUNS:-7}

export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-measure-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
display=:88
Xvfb $display -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 0.5
openbox >/dev/null 2>&1 &
wm=$!
# A real sound server with a sink that goes nowhere, so the music plays for real.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-null-sink \
  --load="module-native-protocol-unix" >/dev/null 2>&1 &
pulse=$!
cleanup() { kill "$wm" "$xvfb" "$pulse" 2>/dev/null || true; pkill -f "$program" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"; }
trap cleanup EXIT
sleep 1

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Start-up: exec -> splash viewable, and splash end (3 s timer) -> main screen viewable.
splash=(); mainAfter=()
for _ in $(seq "$runs"); do
  read -r s m < <("$probe" "$program" 15000)
  splash+=("$s"); mainAfter+=("$((m - s - 3000))")
  sleep 0.3
done
echo "exec to splash on screen (ms, median of $runs): $(printf '%s\n' "${splash[@]}" | median)   all: ${splash[*]}"
echo "splash end to main screen on screen (ms, median of $runs): $(printf '%s\n' "${mainAfter[@]}" | median)   all: ${mainAfter[*]}"

cpu_percent() { # pid seconds
  local pid=$1 secs=$2 hz t1 t2
  hz=$(getconf CLK_TCK)
  t1=$(awk '{print $14+$15}' /proc/"$pid"/stat)
  sleep "$secs"
  t2=$(awk '{print $14+$15}' /proc/"$pid"/stat)
  awk -v a="$t1" -v b="$t2" -v hz="$hz" -v s="$secs" 'BEGIN {printf "%.2f", (b-a)*100/hz/s}'
}
rss() { awk '/VmRSS/ {printf "%.1f", $2/1024}' /proc/"$1"/status; }
hwm() { awk '/VmHWM/ {printf "%.1f", $2/1024}' /proc/"$1"/status; }
pss() { awk '/^Pss:/ {printf "%.1f", $2/1024}' /proc/"$1"/smaps_rollup; }
pulse_cpu() { cpu_percent "$pulse" "$1"; }

"$program" &
game=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name '^JE NAAM IS' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.3
xdotool type --delay 20 "Meter"; xdotool key Return
sleep 3
main=$(xdotool search --onlyvisible --class telkiran | while read -r w; do
  eval "$(xdotool getwindowgeometry --shell "$w")"; echo "$((WIDTH*HEIGHT)) $X $Y $w"; done | sort -n | tail -1)
read -r _ mx my _ <<<"$main"
px() { echo $(( ($1 + 7) / 15 )); }
click_icon() { xdotool mousemove $((mx + $(px $1) + 21)) $((my + $(px 7560) + 21)) click 1; sleep 0.5; }

steady=20
echo "idle on the main screen with music: game $(cpu_percent $game $steady) % of a core, RSS $(rss $game) MB"
click_icon 1080   # music off
sleep 1
echo "idle on the main screen without music: game $(cpu_percent $game $steady) % of a core, RSS $(rss $game) MB"
click_icon 2520   # one help screen
sleep 1
echo "one help screen scrolling, no music: game $(cpu_percent $game $steady) % of a core"
click_icon 1080   # music on again
sleep 2
echo "one help screen scrolling with music: game $(cpu_percent $game $steady) % of a core, RSS $(rss $game) MB"
echo "peak RSS with the music playing: $(hwm $game) MB (proportional share of the shared libraries counted: PSS $(pss $game) MB)"
kill $game 2>/dev/null || true
wait $game 2>/dev/null || true
