#!/usr/bin/env bash
# Starts a headless weston with a socket and a runtime folder of its own and
# runs the Wayland tests in it, on Qt's Wayland platform plugin.
# Exits 77 (skipped) with a message when weston or Qt's plugin is missing.
# usage: run-wayland-test.sh <wayland_tests> [gtest arguments]
set -euo pipefail
tests=$1; shift
skip() { echo "SKIP: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed (scripts/install-deps.sh installs it)"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed (it comes with weston)"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
  skip "Qt's Wayland platform plugin is not installed (qt6-wayland)"

export XDG_RUNTIME_DIR=$(mktemp -d /tmp/telkiran-wayland-XXXXXX)
chmod 700 "$XDG_RUNTIME_DIR"
socket=telkiran-wayland-$$
weston=""
cleanup() {
  [[ -z "$weston" ]] || { kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; } || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

# The pixman renderer: without one the headless back end draws nothing and a
# screenshot never comes. --debug lets weston-screenshooter in; the proto
# scope logs every client's requests (the game's app id, its window states).
export TELKIRAN_WESTON_LOG=$XDG_RUNTIME_DIR/weston.log
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --socket="$socket" --no-config \
  --debug --log="$TELKIRAN_WESTON_LOG" --logger-scopes=log,proto >/dev/null 2>&1 &
weston=$!
for _ in $(seq 200); do
  [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
  kill -0 "$weston" 2>/dev/null || { cat "$TELKIRAN_WESTON_LOG" >&2; skip "weston does not start here"; }
  sleep 0.05
done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || skip "weston's socket did not come"

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY
# Weston's headless back end has no seat, and Qt 6.4's Wayland plugin crashes
# when a text field takes the focus without one (QWaylandInputDevice::textInput).
# A desktop always has a seat; here no input method is asked for.
export QT_IM_MODULE=none
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
# Silent, as without a speech service.
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/no-voice/speechd.sock
export QTEST_FUNCTION_TIMEOUT=60000
"$tests" "$@"
