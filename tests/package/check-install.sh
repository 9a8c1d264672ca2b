#!/usr/bin/env bash
# Installs the built game the three ways it is installed and checks what a
# desktop reads and where the top ten lives:
#   a prefix outside /usr (a home folder): the top ten stays beside the program;
#   a system install (prefix /usr, staged with DESTDIR) and the Debian package
#   (unpacked, its maintainer scripts run with DPKG_ROOT): program files
#   read-only under /usr, the command in /usr/games as Debian keeps games, the
#   shared top ten in /var/games/telkiran. The package passes lintian without
#   an error or a warning.
# As root it also plays there as a member of group games (the shared top ten
# takes the score) and as nobody (a top ten of their own, which grows).
# usage: check-install.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/telkiran-install-XXXXXX)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
player=$build/bin/scores_player
fail() { echo "install check: $*" >&2; exit 1; }

# 1. A prefix of one's own.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in lib/telkiran/telkiran lib/telkiran/Beeld/K1.gif lib/telkiran/Beeld/dier1.jpg lib/telkiran/Data/Help.txt \
         lib/telkiran/Data/scores1.dat lib/telkiran/Geluid/cooleys.mid lib/telkiran/Taal/telkiran_de.qm \
         lib/telkiran/Taal/telkiran_ar.qm lib/telkiran/Data/Help_uk.txt bin/telkiran \
         share/icons/hicolor/48x48/apps/org.example.Telkiran.png; do
  [[ -e $prefix/$f ]] || fail "missing after install: $f"
done
[[ ! -e $prefix/lib/telkiran/Data/scores-folder ]] || fail "a home install must keep the top ten beside the program"
[[ $(readlink -f "$prefix/bin/telkiran") == "$prefix/lib/telkiran/telkiran" ]]
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Telkiran.metainfo.xml"
desktop-file-validate "$prefix/share/applications/org.example.Telkiran.desktop"
# The grown-ups' view has an entry of its own, which opens the view, not the game.
results_entry=$prefix/share/applications/org.example.Telkiran.Resultaten.desktop
desktop-file-validate "$results_entry"
grep -qx 'Name=Telkiran resultaten' "$results_entry" || fail "the results entry is not called \"Telkiran resultaten\""
grep -qx 'Exec=telkiran --resultaten' "$results_entry" || fail "the results entry does not open telkiran --resultaten"

# The layout of a system install under root $1 (a staging folder).
check_system_layout() {
  local root=$1 shared=$1/var/games/telkiran
  [[ $(readlink "$root/usr/games/telkiran") == ../lib/telkiran/telkiran ]] || fail "no /usr/games/telkiran"
  [[ ! -e $root/usr/bin/telkiran ]] || fail "a game's command in /usr/bin"
  grep -qx 'Exec=/usr/games/telkiran' "$root/usr/share/applications/org.example.Telkiran.desktop" \
    || fail "the game's entry does not start /usr/games/telkiran"
  grep -qx 'Exec=/usr/games/telkiran --resultaten' "$root/usr/share/applications/org.example.Telkiran.Resultaten.desktop" \
    || fail "the results entry does not start /usr/games/telkiran --resultaten"
  [[ -s $root/usr/share/man/man6/telkiran.6.gz && -s $root/usr/share/doc/telkiran/copyright ]] \
    || fail "no manual page or copyright file"
  [[ $(cat "$root/usr/lib/telkiran/Data/scores-folder") == ../../../var/games/telkiran ]] \
    || fail "Data/scores-folder does not name /var/games/telkiran"
  [[ -f $shared/scores1.dat ]] || fail "no shared top ten in /var/games/telkiran"
  [[ ! -e $root/usr/lib/telkiran/Data/scores1.dat ]] || fail "a top ten under /usr"
  local writable
  writable=$(find "$root/usr" ! -type l -perm /022)
  [[ -z $writable ]] || fail "writable by others than root under /usr: $writable"
  if [[ $(id -u) == 0 ]]; then
    [[ $(stat -c '%U:%G %a' "$shared") == "root:games 2775" ]] || fail "shared folder is $(stat -c '%U:%G %a' "$shared")"
    [[ $(stat -c '%U:%G %a' "$shared/scores1.dat") == "root:games 664" ]] \
      || fail "shared top ten is $(stat -c '%U:%G %a' "$shared/scores1.dat")"
  fi
}

# Plays in the installed game under root $1 as a member of group games, then
# twice as nobody, who is not.
check_players() {
  local root=$1 shared=$1/var/games/telkiran/scores1.dat
  if [[ $(id -u) != 0 || ! -x $player ]] || ! getent passwd nobody >/dev/null || ! getent passwd games >/dev/null; then
    echo "install check: players skipped (needs root, the users games and nobody, and $player)"
    return
  fi
  local homes=$work/homes-${root##*/} nobody games_uid games_gid
  mkdir -p "$homes/nobody" "$homes/games"
  chown nobody "$homes/nobody"
  games_uid=$(id -u games)
  games_gid=$(getent group games | cut -d: -f3)
  chown "$games_uid" "$homes/games"
  nobody=$(id -u nobody):$(id -g nobody)
  "$player" --as "$games_uid:$games_gid" update "$root/usr/lib/telkiran" "$homes/games" Gijs 5 >/dev/null 2>&1
  grep -q '^"Gijs",5,1' "$shared" || fail "a player of group games did not reach the shared top ten"
  [[ ! -e $homes/games/Telkiran/scores1.dat ]] || fail "a player of group games got a top ten of their own"
  local before
  before=$(sha256sum < "$shared")
  "$player" --as "$nobody" update "$root/usr/lib/telkiran" "$homes/nobody" Nina 3 >/dev/null 2>"$work/nobody.log"
  grep -q "kept in the player's own top ten" "$work/nobody.log" || fail "no log line says where nobody's score went"
  "$player" --as "$nobody" update "$root/usr/lib/telkiran" "$homes/nobody" Nina 4 >/dev/null 2>&1
  [[ $(sha256sum < "$shared") == "$before" ]] || fail "nobody changed the shared top ten"
  local own=$homes/nobody/Telkiran/scores1.dat
  [[ $(head -n 3 "$own" | tr -d '\r') == $'"Gijs",5,1\n"Nina",4,1\n"Nina",3,1' ]] \
    || fail "nobody's own top ten did not start from the shared one and grow: $(head -n 3 "$own")"
}

# 2. A system install, staged.
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
check_system_layout "$stage"
check_players "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
grep -q '^"Gijs",5,1' "$stage/var/games/telkiran/scores1.dat" 2>/dev/null || [[ $(id -u) != 0 ]] \
  || fail "installing again lost the top ten"

# 3. The Debian package, unpacked, with its maintainer scripts.
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
  cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" >/dev/null
  deb=$(ls "$work"/deb/telkiran_*.deb)
  if command -v lintian >/dev/null; then
    # As Debian's maintainers check a package: any error or warning fails.
    lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
      || { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings on the package"; }
  else
    echo "install check: lintian skipped (not installed)"
  fi
  dpkg-deb -c "$deb" | awk '$1 !~ /^l/ && $1 ~ /^.{5}w|^.{8}w/ { bad = bad " " $6 } END { if (bad) { print "writable in the package:" bad; exit 1 } }'
  ! dpkg-deb -c "$deb" | grep -q ' \./var/' || fail "the package ships files under /var"
  root=$work/root
  dpkg-deb -x "$deb" "$root"
  dpkg-deb -e "$deb" "$work/control"
  # An earlier version's top ten in the program's Data folder is carried over.
  old='"Oma",9,2'
  printf '%s\r\n' "$old" > "$root/usr/lib/telkiran/Data/scores1.dat"
  chmod 2775 "$root/usr/lib/telkiran/Data"
  DPKG_ROOT=$root "$work/control/postinst" configure
  [[ $(head -n 1 "$root/var/games/telkiran/scores1.dat" | tr -d '\r') == "$old" ]] || fail "the old top ten was not carried over"
  rm "$root/var/games/telkiran/scores1.dat"
  DPKG_ROOT=$root "$work/control/postinst" configure
  check_system_layout "$root"
  check_players "$root"
  cp "$root/var/games/telkiran/scores1.dat" "$work/played"
  DPKG_ROOT=$root "$work/control/postinst" configure  # an upgrade
  DPKG_ROOT=$root "$work/control/postrm" remove
  cmp -s "$work/played" "$root/var/games/telkiran/scores1.dat" || fail "upgrade or remove did not keep the top ten"
  DPKG_ROOT=$root "$work/control/postrm" purge
  [[ ! -e $root/var/games/telkiran ]] || fail "purge left $(ls -A "$root/var/games/telkiran")"
else
  echo "install check: package skipped (no cpack or dpkg-deb)"
fi
echo "install check passed"
