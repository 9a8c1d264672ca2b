#!/usr/bin/env bash
# Brings the translation files up to date with the texts in the source: new
# texts are added unfinished, texts gone from the source are dropped.
# usage: scripts/update-translations.sh [folder of .ts files]   (default: translations)
# LUPDATE names Qt 6's lupdate when it is not in /usr/lib/qt6/bin; KEEP_OBSOLETE=1
# keeps the texts gone from the source, marked vanished (the completeness check
# uses it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
into=$(cd "${1:-$root/translations}" && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
options=(-silent -locations none -source-language nl -extensions cpp,h)
if [ "${KEEP_OBSOLETE:-0}" != 1 ]; then
  options+=(-no-obsolete)
fi
cd "$root"
others=()
for ts in "$into"/telkiran_*.ts; do
  [ "$ts" = "$into/telkiran_nl.ts" ] || others+=("$ts")
done
# Dutch is the source language: only its plural forms need translating.
"$lupdate" "${options[@]}" -pluralonly src -ts "$into/telkiran_nl.ts"
"$lupdate" "${options[@]}" src -ts "${others[@]}"
