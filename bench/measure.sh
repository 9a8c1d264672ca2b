#!/usr/bin/env bash
# Measures the game as a player meets it: start-up times, memory and CPU of
# the game and of the sound server.
# usage: bench/measure.sh [build dir]   (needs Xvfb, openbox, xdotool, pulseaudio)
# Environment: RUNS start-ups (7) of the game and as many of a one-label Qt
# window taking turns, STARTUP_ONLY=1 stops after them, WINDOWS CPU windows per state (3) of
# SECONDS each (20), DISPLAY_NUMBER of the private X server (:88),
# THREADS=1 adds the game's CPU per thread, SPLASH_KEPT=off starts the game
# each time without the splash's picture kept by the start before, VOICE=off measures with
# "voorlezen" switched off (as a player's kept choice), GAME_LANGUAGE=de (or
# another code) measures the game in that language (as a player's kept choice),
# SESSION_BUS=1 starts both with a session bus (as on a desktop), PHASES=1
# prints the game's steps from exec to its first frame (medians of the starts
# after the first, which writes the splash's picture).
# Prints a table; the figures in docs/measurements.md were made with it. The
# record's and the classroom server's figures (the view, the export beside
# sqlite3 and psql, the server's load): bench/measure-results.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program=$build/bin/telkiran
probe=$build/bin/startup_probe
oneLabel=$build/bin/one_label
runs=${RUNS:-7}
windows=${WINDOWS:-3}
secs=${SECONDS_PER_WINDOW:-20}
display=${DISPLAY_NUMBER:-:88}

export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-measure-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
# A configuration of its own (a first run reads aloud where a Dutch voice
# exists) and a record of results of its own: a measurement adds no child to
# the real record.
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config XDG_DATA_HOME=$XDG_RUNTIME_DIR/data
# The splash keeps its first frame in the cache folder: the first start of
# a run draws it, the others show it (SPLASH_KEPT=off draws it every time).
export XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache
mkdir -p "$XDG_CONFIG_HOME/telkiran"
if [ "${VOICE:-on}" = off ]; then
  printf '[voice]\nreadAloud=false\n' >>"$XDG_CONFIG_HOME/telkiran/telkiran.conf"
fi
if [ -n "${GAME_LANGUAGE:-}" ]; then
  printf '[game]\nlanguage=%s\n' "$GAME_LANGUAGE" >>"$XDG_CONFIG_HOME/telkiran/telkiran.conf"
fi
# A black root: the probe sees a window painted once it is no longer black.
Xvfb "$display" -screen 0 1920x1080x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 0.5
openbox >/dev/null 2>&1 &
wm=$!
# SESSION_BUS=1: a session bus as on a desktop, which the screen reader's
# bridge of both programs connects to (without one, each looks for a bus to
# start, and finds no dbus-launch).
bus=
if [ "${SESSION_BUS:-0}" = 1 ]; then
  eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | { read -r a; read -r p; echo "export DBUS_SESSION_BUS_ADDRESS=$a; bus=$p"; })"
fi
# A real sound server with a sink that goes nowhere, so the music plays for real.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-null-sink \
  --load="module-native-protocol-unix" >/dev/null 2>&1 &
pulse=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  if declare -F speech_pids >/dev/null; then for s in $(speech_pids); do kill "$s" 2>/dev/null; done; fi
  kill "$wm" "$xvfb" "$pulse" $bus 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
sleep 1

load=$(cut -d' ' -f1-3 /proc/loadavg)
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
spread() { sort -n | awk '{a[NR]=$1} END {printf "median %s (%s to %s)", a[int((NR+1)/2)], a[1], a[NR]}'; }

# Start-up, the game and a window with one label (the toolkit's floor) taking
# turns: exec -> first window viewable and its first frame painted (the colour
# each paints near its corner: the splash's grey, the label's background; the
# window manager's frame shows through an unpainted label), and for the
# game splash end (3 s timer) -> main screen viewable.
splash=(); painted=(); mainAfter=(); label=(); labelPainted=()
for _ in $(seq "$runs"); do
  [ "${SPLASH_KEPT:-on}" = off ] && rm -f "$XDG_CACHE_HOME/Telkiran/splash.picture"
  if [ "${PHASES:-0}" = 1 ]; then
    read -r s m p < <(TELKIRAN_START_TRACE=1 "$probe" --colour e0e0e0 "$program" 15000 \
      2> >(grep '^start-trace ' >"$XDG_RUNTIME_DIR/steps.$((${#splash[@]} + 1))"))
  else
    read -r s m p < <("$probe" --colour e0e0e0 "$program" 15000)
  fi
  splash+=("$s"); painted+=("$p"); mainAfter+=("$((m - s - 3000))")
  sleep 0.3
  read -r s _ p < <("$probe" --first --colour efefef "$oneLabel" 5000)
  label+=("$s"); labelPainted+=("$p")
  sleep 0.3
done
ratio() { awk -v a="$(printf '%s\n' "${!1}" | median)" -v b="$(printf '%s\n' "${!2}" | median)" 'BEGIN {printf "%.2f", a / b}'; }
echo "load average before: $load (after: $(cut -d' ' -f1-3 /proc/loadavg))"
echo "exec to splash on screen (ms, $runs runs): $(printf '%s\n' "${splash[@]}" | spread)   all: ${splash[*]}"
echo "exec to one-label window on screen (ms, $runs runs): $(printf '%s\n' "${label[@]}" | spread)   all: ${label[*]}"
echo "  game / one-label, on screen: $(ratio 'splash[@]' 'label[@]')"
echo "exec to splash painted (ms, $runs runs): $(printf '%s\n' "${painted[@]}" | spread)   all: ${painted[*]}"
echo "exec to one-label window painted (ms, $runs runs): $(printf '%s\n' "${labelPainted[@]}" | spread)   all: ${labelPainted[*]}"
echo "  game / one-label, painted: $(ratio 'painted[@]' 'labelPainted[@]')"
echo "splash end to main screen on screen (ms, $runs runs): $(printf '%s\n' "${mainAfter[@]}" | spread)   all: ${mainAfter[*]}"
if [ "${PHASES:-0}" = 1 ] && [ "$runs" -gt 1 ]; then
  sleep 0.5
  echo "steps of the game's start, medians of starts 2 to $runs: ms from exec; the step's thread: processor ms, page faults"
  for i in $(seq 2 "$runs"); do cat "$XDG_RUNTIME_DIR/steps.$i"; echo "end-of-start"; done | awk '
    function median(list,   n, a, i, j, t) {
      n = split(list, a, " ")
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return a[int((n + 1) / 2)]
    }
    $1 == "end-of-start" { t0 = ""; next }
    { step = $5; for (i = 6; i <= NF; i++) step = step " " $i }
    step == "probe: exec" { t0 = $2 }
    t0 == "" { next }
    !(step in at) { order[++steps] = step }
    { at[step] = at[step] " " ($2 - t0); cpu[step] = cpu[step] " " $3; faults[step] = faults[step] " " $4 }
    END {
      for (i = 1; i <= steps; i++) {
        s = order[i]
        printf "  %7.1f ms  %-52s", median(at[s]), s
        if (s !~ /^probe/) printf "  %6.1f ms  %5d", median(cpu[s]), median(faults[s])
        printf "\n"
      }
    }' | sort -n
fi
[ "${STARTUP_ONLY:-0}" = 1 ] && exit 0

# CPU time in ns per thread of a process (the scheduler's own count, finer
# than the clock ticks of /proc/PID/stat), one "tid ns" a line.
cpu_snap() { for t in /proc/"$1"/task/*; do echo "${t##*/} $(cut -d' ' -f1 "$t"/schedstat 2>/dev/null)"; done; }
# Per cent of one core between two snapshots: threads that started count from
# zero; a thread that ended in between loses only its last moments.
percent() { awk -v s="$secs" 'NR == FNR {t[$1] = $2; next} {n += $2 - ($1 in t ? t[$1] : 0)}
  END {printf "%.3f", n / 1e7 / s}' <(echo "$1") <(echo "$2"); }
# A speech service the game started for itself in our runtime folder, and its
# modules: counted with the game where there is one.
speech_pids() {
  local p
  for p in /proc/[0-9]*; do
    case $(cat "$p/comm" 2>/dev/null) in speech-dispatch | sd_*) ;; *) continue ;; esac
    grep -qa "^XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR\$" <(tr '\0' '\n' <"$p/environ" 2>/dev/null) && echo "${p#/proc/}"
  done
}
speech_snap() { local s; for s in $(speech_pids); do cpu_snap "$s"; done; }
# CPU of the game, the sound server and any speech process over the same
# windows, in % of one core.
cpu_line() { # label
  local g=() p=() s=() t=() d=() a1 b1 c1 e1 a2 b2 c2 e2 i
  for i in $(seq "$windows"); do
    a1=$(cpu_snap "$game"); b1=$(cpu_snap "$pulse"); c1=$(cpu_snap "$xvfb"; cpu_snap "$wm"); e1=$(speech_snap)
    sleep "$secs"
    a2=$(cpu_snap "$game"); b2=$(cpu_snap "$pulse"); c2=$(cpu_snap "$xvfb"; cpu_snap "$wm"); e2=$(speech_snap)
    g+=("$(percent "$a1" "$a2")"); p+=("$(percent "$b1" "$b2")"); d+=("$(percent "$c1" "$c2")")
    s+=("$(percent "$e1" "$e2")")
    t+=("$(awk -v a="${g[-1]}" -v b="${p[-1]}" -v c="${s[-1]}" 'BEGIN {printf "%.3f", a + b + c}')")
  done
  echo "$1 (% of a core, $windows x $secs s): game+server+speech $(printf '%s\n' "${t[@]}" | spread); game ${g[*]}; server ${p[*]}; speech service ${s[*]}; X server+window manager ${d[*]}; RSS $(rss) MB; threads $(ls /proc/"$game"/task | wc -l); streams on the server: $(pactl list short sink-inputs 2>/dev/null | wc -l)"
}
threads() { # per-thread CPU of the game over one window
  [ "${THREADS:-0}" = 1 ] || return 0
  local before after
  before=$(for t in /proc/"$game"/task/*; do echo "$(basename "$t") $(cut -d' ' -f1 "$t"/schedstat) $(tr ' ' _ <"$t"/comm)"; done)
  sleep "$secs"
  after=$(for t in /proc/"$game"/task/*; do echo "$(basename "$t") $(cut -d' ' -f1 "$t"/schedstat)"; done)
  awk -v s="$secs" 'NR == FNR {t[$1] = $2; n[$1] = $3; next}
    ($1 in t) {printf "    thread %-6s %-16s %.3f %%\n", $1, n[$1], ($2 - t[$1]) / 1e7 / s}' \
    <(echo "$before") <(echo "$after")
}
rss() { awk '/VmRSS/ {printf "%.1f", $2/1024}' /proc/"$game"/status; }
hwm() { awk '/VmHWM/ {printf "%.1f", $2/1024}' /proc/"$game"/status; }
pss() { awk '/^Pss:/ {printf "%.1f", $2/1024}' /proc/"$game"/smaps_rollup; }

"$program" &
game=$!
# The name prompt's title in the language measured.
case ${GAME_LANGUAGE:-nl} in
  en) prompt='^YOUR NAME IS' ;; de) prompt='^DEIN NAME IST' ;; fr) prompt="^TU T'APPELLES" ;;
  tr) prompt='^ADIN' ;; pl) prompt='^MASZ NA IMIĘ' ;; uk) prompt='^ТЕБЕ ЗВАТИ' ;; ar) prompt='^اسمك' ;;
  *) prompt='^JE NAAM IS' ;;
esac
for _ in $(seq 100); do xdotool search --onlyvisible --name "$prompt" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.3
xdotool type --delay 20 "Meter"; xdotool key Return
sleep 3
main=$(xdotool search --onlyvisible --class telkiran | while read -r w; do
  eval "$(xdotool getwindowgeometry --shell "$w")"; echo "$((WIDTH*HEIGHT)) $X $Y $WIDTH $HEIGHT"; done | sort -n | tail -1)
read -r _ mx my mw mh <<<"$main"
# The main screen lays its 817 x 575 design pixels (12255 x 8625 twips) out at
# the largest scale that fits the window, centred across.
place() {  # twips left top -> screen x y
  awk -v l="$1" -v t="$2" -v w="$mw" -v h="$mh" -v x="$mx" -v y="$my" 'BEGIN {
    s = w / 817; if (h / 575 < s) s = h / 575; o = (w - 817 * s) / 2;
    printf "%d %d", x + o + l / 15 * s + 0.5, y + t / 15 * s + 0.5 }'
}
click_at() { xdotool mousemove $(place "$1" "$2") click 1; sleep 0.5; }
click_icon() { click_at $(($1 + 315)) $((7560 + 315)); }

# The start-up tune plays once; a tune from the chooser plays 20 times, so it
# lasts the whole measurement: the chooser, then its "O.K." (track 7).
click_icon 1800
click_at 1380 6735
sleep 1
cpu_line "idle on the main screen with music"
threads
click_icon 1080   # music off
sleep 1
cpu_line "idle on the main screen without music"
threads
click_icon 2520   # one help screen
sleep 1
cpu_line "one help screen scrolling, no music"
click_icon 1080   # music on again
sleep 2
cpu_line "one help screen scrolling with music"
echo "peak RSS with the music playing: $(hwm) MB, threads $(ls /proc/"$game"/task | wc -l) (proportional share of the shared libraries counted: PSS $(pss) MB)"
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=
