#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks what a desktop reads.
# usage: check-install.sh <build dir>
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/telkiran-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in lib/telkiran/telkiran lib/telkiran/Beeld/K1.gif lib/telkiran/Beeld/dier1.jpg lib/telkiran/Data/Help.txt \
         lib/telkiran/Data/scores1.dat lib/telkiran/Geluid/cooleys.mid bin/telkiran \
         share/icons/hicolor/48x48/apps/org.example.Telkiran.png; do
  [[ -e $prefix/$f ]] || { echo "missing after install: $f"; exit 1; }
done
[[ $(readlink -f "$prefix/bin/telkiran") == "$prefix/lib/telkiran/telkiran" ]]
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Telkiran.metainfo.xml"
desktop-file-validate "$prefix/share/applications/org.example.Telkiran.desktop"
echo "install check passed"
