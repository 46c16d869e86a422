#!/usr/bin/env bash
# Times the start of Korvena up to the main window of an existing company on the embedded
# database, against a minimal Qt program that shows one main window (bench_start_reference),
# the two started in turn RUNS times each (default 15), offscreen. A company is made in a
# scratch data folder as the new-company wizard makes it (bench_start_company), marked as
# the one opened at start, and opened once untimed; each timed start runs with
# KORVENA_QUIT_WHEN_READY=1, which ends it as soon as the company is open. Prints the medians of the time from the launch to the window drawn (the moment each
# program prints), of the time to the end of the process and of peak memory, and their ratios.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${KORVENA_BUILD_DIR:-$top/build}
korvena=$build/src/korvena
reference=$build/bench/bench_start_reference
maker=$build/bench/bench_start_company
runs=${RUNS:-15}
home=$(mktemp -d /tmp/korvena-start.XXXXXX)
trap 'rm -rf "$home"' EXIT
export KORVENA_HOME=$home QT_QPA_PLATFORM=offscreen
mkdir -p "$home/firme"
"$maker" "$home" "$home/firme" Mjerenje Mjerenje 2> "$home/make.log" || {
  echo "the company could not be made:" >&2
  cat "$home/make.log" >&2
  exit 1
}
sed -i 's/^COMPANYDEF=\r\?$/COMPANYDEF=1\r/' "$home/Recents.dat"
export KORVENA_QUIT_WHEN_READY=1
ready() { grep -o 'main window with company "[^"]*" after [0-9]* ms' "$1" || true; }
"$korvena" > "$home/first.log" 2>&1
echo "first opening: $(ready "$home/first.log")"
if ! ready "$home/first.log" | grep -q '"Mjerenje"'; then
  echo "Korvena did not reach its main window:" >&2
  cat "$home/first.log" >&2
  exit 1
fi
# One start: milliseconds from the launch to the window drawn (the moment the program
# prints), to the end of the process, and peak resident kilobytes.
measure() {
  local t0 t1 shown
  t0=$(date +%s%3N)
  /usr/bin/time -f '%M' -o "$home/rss" "$@" > "$home/run.log" 2>&1
  t1=$(date +%s%3N)
  shown=$(grep -o 'shown at [0-9]*' "$home/run.log" | grep -o '[0-9]*$' || true)
  [ -n "$shown" ] || { echo "no drawn main window in:" >&2; cat "$home/run.log" >&2; exit 1; }
  echo "$(( shown - t0 )) $(( t1 - t0 )) $(cat "$home/rss")"
}
: > "$home/korvena"
: > "$home/reference"
for i in $(seq 1 "$runs"); do
  measure "$korvena" >> "$home/korvena"
  ready "$home/run.log" | grep -q '"Mjerenje"' || { echo "run $i did not reach the main window" >&2; cat "$home/run.log" >&2; exit 1; }
  measure "$reference" >> "$home/reference"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for f in korvena reference; do
  for c in 1 2 3; do eval "${f}_$c=\$(cut -d' ' -f$c \"\$home/$f\" | median)"; done
done
echo "over $runs starts each, medians:        shown    ended    peak memory"
printf 'korvena, main window of a company:  %5s ms %5s ms %8s kB\n' "$korvena_1" "$korvena_2" "$korvena_3"
printf 'minimal Qt main window:             %5s ms %5s ms %8s kB\n' "$reference_1" "$reference_2" "$reference_3"
awk -v k="$korvena_1" -v r="$reference_1" -v ke="$korvena_2" -v re="$reference_2" \
    -v km="$korvena_3" -v rm="$reference_3" 'BEGIN {
  t = k / r
  printf "start time ratio (launch to the window drawn) %.2f (target <= 1.5) %s\n", t, (t <= 1.5 ? "ok" : "OVER")
  printf "launch to the end of the process %.2f; peak memory %.2f\n", ke / re, km / rm }'
