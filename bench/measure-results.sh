#!/usr/bin/env bash
# Measures the record of results on a school year's file: the file's size
# and where it goes, what the grown-ups' view waits for (the figures, and the
# window made and painted), what recording an exercise costs the game, and
# the export; and the same on a classroom server. With DISPLAY set the window
# is timed on that display too.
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
# The class's year on a classroom server (a PostgreSQL the benchmark starts in
# a temporary folder, as the tests do): the view's first figures after a pick
# and the server's CPU per view, and the export beside psql's \copy of the
# same rows; then what keeping the summaries costs the server under the load
# of 30 computers (bench/school_load), without and with them in turns.
# SERVER=0 leaves it out; SERVER_EXERCISES (10^6) and SCHOOL_MINUTES (60)
# make it smaller. Each program says why when no PostgreSQL is installed.
if [ "${SERVER:-1}" = 1 ]; then
  cmake --build "$build" --target server_year school_load >/dev/null
  echo "load average before the server: $(cut -d' ' -f1-3 /proc/loadavg)"
  "$build/bin/server_year" --exercises "${SERVER_EXERCISES:-1000000}" || true
  for round in 1 2; do
    for summaries in without with; do
      echo "the load of 30 computers, ${SCHOOL_MINUTES:-60} minutes of school at 100 x, $summaries the summaries," \
        "round $round (load average $(cut -d' ' -f1-3 /proc/loadavg)):"
      flag=(); [ $summaries = without ] && flag=(--without-summaries)
      "$build/bin/school_load" --minutes "${SCHOOL_MINUTES:-60}" --backlog-minutes 0 --slow-calls 0 "${flag[@]}" |
        grep -E 'handed over|server CPU|rate' || true
    done
  done
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
