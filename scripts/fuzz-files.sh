#!/usr/bin/env bash
# Builds the fuzz targets for files that come from outside (a school's
# settings file, a record of results of any bytes) with clang, libFuzzer,
# AddressSanitizer and UBSan, and runs each for a while.
# Usage: scripts/fuzz-files.sh [seconds each]   (default 60)
# FUZZ_FILES_DIR sets the work folder (default build/fuzz-files).
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${FUZZ_FILES_DIR:-$root/build/fuzz-files}"
fuzz="$root/tests/fuzz"
mkdir -p "$work"

flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root/src")
qt_core=$(pkg-config --cflags --libs Qt6Core)
qt_sql=$(pkg-config --cflags --libs Qt6Core Qt6Sql)

# Qt is built position independent, so its users must be too (-fPIC).
# shellcheck disable=SC2086
clang++ "${flags[@]}" "$fuzz/fuzz_settings_reader.cpp" "$root/src/settings/SettingsFiles.cpp" "$root/src/language/Languages.cpp" \
  "$root/src/game/Level.cpp" $qt_core \
  -o "$work/fuzz_settings_reader" &
settings_build=$!
moc=$(pkg-config --variable=libexecdir Qt6Core)/moc
[ -x "$moc" ] || moc=/usr/lib/qt6/libexec/moc
"$moc" "$root/src/results/Store.h" -o "$work/moc_Store.cpp"
# libpq and SQLite are opened at run time, as in the game: their headers and
# the names of their libraries only.
soname() {
  objdump -p "$(pkg-config --variable=libdir "$1")/lib$2.so" | awk '/SONAME/ { print $2 }'
}
# shellcheck disable=SC2086
clang++ "${flags[@]}" "$fuzz/fuzz_record_open.cpp" "$work/moc_Store.cpp" \
  "$root/src/results/Store.cpp" "$root/src/results/Database.cpp" "$root/src/results/Csv.cpp" \
  "$root/src/results/ChildKey.cpp" "$root/src/results/Statistics.cpp" "$root/src/results/Summaries.cpp" \
  "$root/src/results/ExerciseRecord.cpp" "$root/src/results/Libraries.cpp" "$root/src/results/RatingsTables.cpp" \
  "$root/src/adaptive/Ratings.cpp" "$root/src/game/Level.cpp" "$root/src/host/Random.cpp" \
  $(pkg-config --cflags libpq sqlite3) \
  -DTELKIRAN_LIBPQ_SONAME="\"$(soname libpq pq)\"" -DTELKIRAN_SQLITE_SONAME="\"$(soname sqlite3 sqlite3)\"" \
  $qt_sql -o "$work/fuzz_record_open"
# A target that fails to build fails the run.
wait "$settings_build"

status=0
for target in settings_reader:settings-seeds record_open:record-seeds; do
  name=${target%%:*}
  seeds=${target#*:}
  mkdir -p "$work/corpus-$name"
  cp -n "$fuzz/$seeds"/* "$work/corpus-$name/" 2>/dev/null || true
  echo "== fuzz_$name for $seconds s"
  log="$work/$name.log"
  if QT_LOGGING_RULES="*.warning=false" "$work/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=20 -artifact_prefix="$work/$name-" "$work/corpus-$name" >"$log" 2>&1; then
    tail -n 6 "$log"
  else
    # The finding itself, not only the statistics after it.
    grep -n -A 30 -m 1 -E '^==[0-9]+== ?ERROR|runtime error' "$log" || tail -n 40 "$log"
    tail -n 8 "$log"
    status=1
  fi
done
exit $status
