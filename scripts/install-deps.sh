#!/usr/bin/env bash
# Installs what Telkiran needs to build, run and test on Debian 12.
# Idempotent: installs only what is missing. Uses sudo when not root.
set -euo pipefail

# The voice: espeak-ng inside the game, with the voices of its eight languages.
voice=(libespeak-ng-dev espeak-ng-data)
# The record's export and the classroom sender: the headers of SQLite and
# libpq (the game opens both libraries itself at run time).
databases=(libsqlite3-dev libpq-dev)
# The languages: Qt's translation tools for the build, ICU's number words,
# Qt's own texts (standard buttons, the file dialog) in each language; the
# DejaVu fonts (above) have the Arabic and Cyrillic letters.
languages=(qt6-tools-dev qt6-l10n-tools libicu-dev qt6-translations-l10n)
# The splash's kept picture is checked with xxHash (its header only).
start=(libxxhash-dev)
packages=(
  build-essential cmake pkgconf qt6-base-dev libqt6sql6-sqlite libfluidsynth-dev libpulse-dev libasound2-dev libgif-dev libjpeg-dev ccache
  timgm6mb-soundfont fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick openbox libx11-dev
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  pulseaudio pulseaudio-utils fluidsynth sox appstream desktop-file-utils
  # The package checked as Debian's maintainers check theirs.
  lintian
  "${voice[@]}" "${languages[@]}" "${databases[@]}" "${start[@]}"
  # The game's voice heard and its names read as a screen reader reads them.
  python3 python3-pyatspi at-spi2-core dbus
  # The classroom server: Qt's PostgreSQL driver, and a real server the tests start.
  libqt6sql6-psql postgresql
  # The game in a Wayland session, under a headless compositor.
  qt6-wayland weston
)
if [[ "${1:-}" == "--play" ]]; then
  # Playing needs only the build and the run time, not the test tools.
  packages=(
    build-essential cmake pkgconf qt6-base-dev libqt6sql6-sqlite libfluidsynth-dev libpulse-dev libasound2-dev libgif-dev libjpeg-dev ccache
    timgm6mb-soundfont fonts-liberation fonts-dejavu-core libqt6sql6-psql
    qt6-wayland
    "${voice[@]}" "${languages[@]}" "${databases[@]}" "${start[@]}"
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
