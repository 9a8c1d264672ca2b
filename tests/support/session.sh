# Pieces of a private desktop session for the test scripts: an X server with a
# window manager, a sound server with null sinks, and a machine without any
# sound device. They set $xvfb, $wm and
# $pulse for the script's own clean-up, and call the script's skip when a
# piece does not start here.

start_x() { # display
  Xvfb "$1" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$1
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || skip "Xvfb does not start here"
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
  fi
}

start_pulse() { # sink names; name:role makes the sink the one for streams of that media role
  local loads=() sink
  for sink in "$@"; do
    if [[ $sink == *:* ]]; then
      loads+=(--load="module-null-sink sink_name=${sink%%:*} sink_properties=device.intended_roles=${sink#*:}")
    else
      loads+=(--load="module-null-sink sink_name=$sink")
    fi
  done
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr --log-level=error \
    "${loads[@]}" --load=module-intended-roles --load=module-native-protocol-unix >/dev/null 2>&1 &
  pulse=$!
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$pulse" 2>/dev/null || skip "pulseaudio does not start here"
    sleep 0.05
  done
  pactl info >/dev/null 2>&1 || skip "pulseaudio does not answer"
}

no_sound_device() { # in $XDG_RUNTIME_DIR: no sound server to reach and an ALSA without devices
  : >"$XDG_RUNTIME_DIR/no-alsa.conf"
  printf 'autospawn = no\n' >"$XDG_RUNTIME_DIR/no-pulse.conf"
  export ALSA_CONFIG_PATH=$XDG_RUNTIME_DIR/no-alsa.conf
  export PULSE_CLIENTCONFIG=$XDG_RUNTIME_DIR/no-pulse.conf
  export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/no-pulse/native
}
