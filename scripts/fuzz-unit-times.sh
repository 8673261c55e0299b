#!/usr/bin/env bash
# The time each seed of every fuzz target takes under the sanitizers, with
# `busy` processes (16 unless given) keeping the machine loaded, as a shared
# CI machine is. Prints each target's slowest seed and the slowest of all:
# the fuzz step's -timeout in scripts/run-tests.sh keeps a margin of at least
# ten times that. Needs the fuzz build of scripts/run-tests.sh (build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."

busy=${1:-16}
[ -d build-fuzz/fuzz ] || { echo "build the fuzz targets first (see scripts/run-tests.sh)"; exit 1; }

pids=()
stop_busy() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap stop_busy EXIT
for _ in $(seq "$busy"); do
    (while :; do :; done) &
    pids+=($!)
done
sleep 5
echo "load: $(cut -d' ' -f1-4 /proc/loadavg) (1, 5, 15 minutes; running/all) with $busy busy processes on $(nproc) cores"

slowest_all=0
for target in build-fuzz/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    seeds=(fuzz/corpus/"$name"/*)
    [ -e "${seeds[0]}" ] || continue
    scratch=$(mktemp -d)
    slowest=$(TMPDIR="$scratch" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 "$target" -rss_limit_mb=4096 \
        "${seeds[@]}" 2>&1 | sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p' | sort -n | tail -n 1)
    rm -rf "$scratch"
    echo "$name: slowest seed ${slowest:-0} ms of ${#seeds[@]}"
    slowest_all=$(( ${slowest:-0} > slowest_all ? ${slowest:-0} : slowest_all ))
done
echo "slowest seed of all targets: $slowest_all ms"
