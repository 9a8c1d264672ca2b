#!/usr/bin/env bash
# Measures the record of results on a school year's file: the file's size
# and where it goes, what the grown-ups' view waits for (the figures, and the
# window made and painted), what recording an exercise costs the game, and
# the export. With DISPLAY set the window is timed on that display too.
# usage: bench/measure-results.sh [build dir] [results file]
# Without a file, one of 10^6 exercises is generated (RESULTS_EXERCISES to
# change that) in a temporary folder and removed afterwards.
# Prints what docs/measurements.md shows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
file=${2:-}
cmake --build "$build" --target results_generate results_bench >/dev/null
work=
cleanup() { [ -n "$work" ] && rm -rf "$work"; return 0; }
trap cleanup EXIT
if [ -z "$file" ]; then
  work=$(mktemp -d /tmp/telkiran-results-XXXXXX)
  file=$work/results.sqlite
  TIMEFORMAT="generator: %R s wall, %U s user, %S s system"
  time "$build/bin/results_generate" "$file" "${RESULTS_EXERCISES:-1000000}"
fi
echo "file: $(du -b "$file" | cut -f1) bytes"
python3 - "$file" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
try:
    rows = db.execute("SELECT name, sum(pgsize) FROM dbstat GROUP BY name ORDER BY 2 DESC").fetchall()
    print("  " + ", ".join(f"{n} {s / 1e6:.1f} MB" for n, s in rows if s >= 100_000))
except sqlite3.OperationalError:
    pass  # a SQLite without the dbstat table
PY
echo "load average before the benchmark: $(cut -d' ' -f1-3 /proc/loadavg)"
RESULTS_BENCH_DB=$file QT_QPA_PLATFORM=offscreen "$build/bin/results_bench" --benchmark_counters_tabular=true
if [ -n "${DISPLAY:-}" ]; then
  echo "the window on $DISPLAY:"
  RESULTS_BENCH_DB=$file QT_QPA_PLATFORM=xcb "$build/bin/results_bench" --benchmark_filter=ResultsWindow \
    --benchmark_counters_tabular=true
fi
# The export beside SQLite's own command-line tool writing the same rows,
# joined with the child's name, as CSV: in turns, three rounds, same disk.
if command -v sqlite3 >/dev/null; then
  cmake --build "$build" --target telkiran >/dev/null
  side=$(mktemp -d /tmp/telkiran-export-XXXXXX)
  mkdir -p "$side/data/Telkiran"
  ln -s "$(realpath "$file")" "$side/data/Telkiran/results.sqlite"
  echo "export of the record beside sqlite3 -csv (wall s, user s, system s):"
  for round in 1 2 3; do
    TIMEFORMAT="  sqlite3 -csv          %R %U %S"
    time sqlite3 -csv "file:$file?mode=ro" \
      "SELECT c.name, e.* FROM exercise e JOIN child c ON c.id = e.child_id ORDER BY e.id" >"$side/sqlite.csv"
    TIMEFORMAT="  telkiran --export-csv %R %U %S"
    time env -u DISPLAY -u WAYLAND_DISPLAY HOME="$side" XDG_DATA_HOME="$side/data" XDG_CONFIG_HOME="$side/config" \
      "$build/bin/telkiran" --export-csv "$side/telkiran.csv" >/dev/null
  done
  echo "  sizes: sqlite3 $(du -b "$side/sqlite.csv" | cut -f1) bytes, telkiran $(du -b "$side/telkiran.csv" | cut -f1) bytes"
  rm -rf "$side"
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
