#!/usr/bin/env bash
# Times the start of Korvena up to the main window of an existing company on the embedded
# database: a company is made in a scratch data folder, opened once (that creates its
# database and tables), then the program is started RUNS times (default 10) with
# KORVENA_QUIT_WHEN_READY=1, which ends it as soon as the company is open. Offscreen.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
korvena=${KORVENA_BUILD_DIR:-$top/build}/src/korvena
runs=${RUNS:-10}
home=$(mktemp -d /tmp/korvena-start.XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/firme/Mjerenje"
printf '[RECENT1]\r\nCOMPANYNAZ=Mjerenje\r\nCOMPANYPATH=%s\r\nCOMPANYPROVIDER=ACCESS\r\nCOMPANYDRIVER=\r\nCOMPANYDATASOURCE=%s\r\nCOMPANYINITCATALOG=\r\nCOMPANYUSERNAME=\r\nCOMPANYPASSWORD=\r\nCOMPANYARHIVA=\r\nCOMPANYDEF=1\r\n' \
  "$home/firme/Mjerenje" "$home/firme/Mjerenje/KVDAT.db" > "$home/Recents.dat"
export KORVENA_HOME=$home KORVENA_QUIT_WHEN_READY=1 QT_QPA_PLATFORM=offscreen
start() { "$korvena" 2>&1 | grep -o 'main window with company "[^"]*" after [0-9]* ms' || true; }
echo "first opening (creates the database): $(start)"
total=0
for i in $(seq 1 "$runs"); do
  t0=$(date +%s%N)
  line=$(start)
  t1=$(date +%s%N)
  ms=$(( (t1 - t0) / 1000000 ))
  total=$(( total + ms ))
  echo "run $i: ${ms} ms wall ($line)"
done
echo "mean over $runs runs: $(( total / runs )) ms from process start to the main window with the company open"
