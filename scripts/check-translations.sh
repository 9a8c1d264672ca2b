#!/usr/bin/env bash
# Fails when a translation file lacks a text of the source (unfinished), still
# holds one the source no longer has (vanished or obsolete), or leaves one empty.
# usage: scripts/check-translations.sh [lupdate]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export LUPDATE=${1:-${LUPDATE:-/usr/lib/qt6/bin/lupdate}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/telkiran_*.ts "$work"/
KEEP_OBSOLETE=1 "$root/scripts/update-translations.sh" "$work"
status=0
for ts in "$work"/telkiran_*.ts; do
  name=$(basename "$ts")
  # A message's state is its translation's type; an empty translation or
  # plural form is as good as none.
  bad=$(grep -cE 'type="(unfinished|vanished|obsolete)"|<translation>\s*</translation>|<numerusform>\s*</numerusform>' "$ts" || true)
  if [ "$bad" != 0 ]; then
    echo "$name: $bad message(s) unfinished, empty or no longer in the source:"
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"|<translation>\s*</translation>|<numerusform>\s*</numerusform>' "$ts" |
      grep -E '<source>|<translation' | head -n 20
    status=1
  fi
  if ! grep -q "<context>" "$ts" && [ "$name" != telkiran_nl.ts ]; then
    echo "$name: no messages at all"
    status=1
  fi
done
[ $status = 0 ] && echo "every translation complete"
exit $status
