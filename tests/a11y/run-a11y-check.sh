#!/usr/bin/env bash
# The game as a screen reader sees it: a private X server, a private session
# bus with the accessibility bus, the built game with Qt's AT-SPI bridge on,
# and a11y_check.py reading its tree through pyatspi (what Orca reads).
# Exits 77 (skipped) with a message when a piece is missing.
# usage: run-a11y-check.sh <program folder>
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool xdpyinfo dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $l ]] && launcher=$l && break
done
[[ -n $launcher ]] || skip "at-spi2-core is not installed: no accessibility bus"
[[ -x /usr/bin/python3 ]] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  skip "python3-pyatspi is not installed"
[[ -x $program/telkiran ]] || skip "the game is not built in $program"

display=""
for n in ${TELKIRAN_TEST_DISPLAYS:-$(seq 71 99)}; do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=:$n; break; }
done
[[ -n $display ]] || skip "no free X display"
export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-a11y-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
# The results the game keeps go to a folder of the run, not the user's.
export XDG_DATA_HOME=$XDG_RUNTIME_DIR/data
# And the splash's kept picture.
export XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache
unset QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS
xvfb="" wm="" bus="" atspi=""
cleanup() {
  set +e
  # The session bus first: the accessibility bus launcher (which forks away
  # from $atspi), its bus and the registry leave with it.
  for p in "$bus" "$atspi" "$wm" "$xvfb"; do [[ -n "$p" ]] && kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
  true
}
trap cleanup EXIT
source "$(dirname "$0")/../support/session.sh"
# Silent: the names are what is checked here, not the voice.
no_sound_device

start_x "$display"

# A session bus of our own; the accessibility bus is found through it.
out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || skip "dbus-daemon does not start here"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
bus=$(sed -n 2p <<<"$out")
"$launcher" --launch-immediately >/dev/null 2>&1 &
atspi=$!
# The game looks for the accessibility bus once, as it starts.
for _ in $(seq 100); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.05
done
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  skip "the accessibility bus does not start here"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
timeout 120 /usr/bin/python3 "$here/a11y_check.py" "$program"
