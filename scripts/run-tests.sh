#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build,
# the AddressSanitizer + UndefinedBehaviorSanitizer build, the fuzz targets and
# the benchmarks. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${PICTAVO_FUZZ_SECONDS:-60}
export QT_QPA_PLATFORM=offscreen
# Each run also writes a JUnit file that holds every program's whole output,
# for the closing line's counts of the cases inside the programs.
ctest_options=(--output-on-failure -j "$jobs" --output-junit ctest-results.xml
    --test-output-size-passed 16777216 --test-output-size-failed 16777216)

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest "${ctest_options[@]}") | tee build/ctest.log

echo "== sanitizer build"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# It reads the real photos' check set the normal build made (where there is
# one) rather than making it again.
check_set=()
[ -f build/tests/check-set.made ] && check_set=(-DPICTAVO_CHECK_SET_FROM="$PWD/build/tests/check-set")
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPICTAVO_SANITIZE=ON \
    -DPICTAVO_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${check_set[@]}"
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest "${ctest_options[@]}") | tee build-asan/ctest.log

# An input may take 20 s: more than ten times the slowest seed on a loaded
# machine (scripts/fuzz-unit-times.sh measures it), so a busy CI machine
# does not make a slow input look like a hang. Each target runs on one core,
# as many side by side as there are cores; each one's last lines are shown
# in turn once all have ended, and any that failed fails the run.
echo "== fuzz targets (${fuzz_seconds} s each, ${jobs} at a time, leak detection on)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPICTAVO_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j "$jobs"
fuzz_results=$(mktemp -d)
fuzz_target() {
    local target=$1 name corpus scratch status=0
    name=$(basename "$target")
    corpus=$(mktemp -d)
    scratch=$(mktemp -d)
    cp -r "fuzz/corpus/$name/." "$corpus/" 2>/dev/null || true
    TMPDIR="$scratch" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        "$target" -max_total_time="$fuzz_seconds" -max_len=65536 \
        -rss_limit_mb=4096 -timeout=20 -print_final_stats=1 "$corpus" \
        > "$fuzz_results/$name.log" 2>&1 || status=$?
    echo "$status" > "$fuzz_results/$name.status"
    rm -rf "$corpus" "$scratch"
}
fuzz_names=()
for target in build-fuzz/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    fuzz_target "$target" &
    fuzz_names+=("$(basename "$target")")
done
wait
fuzz_failed=0
for name in "${fuzz_names[@]}"; do
    echo "-- $name"
    tail -n 15 "$fuzz_results/$name.log"
    if [ "$(cat "$fuzz_results/$name.status" 2>/dev/null)" != 0 ]; then
        echo "-- $name failed"
        fuzz_failed=1
    fi
done
rm -rf "$fuzz_results"
[ "$fuzz_failed" -eq 0 ]

echo "== benchmarks"
for bench in build/bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "-- $(basename "$bench")"
    "$bench"
done

# One closing line over both test runs: the cases each program counts
# (Qt Test's own totals, skips inside a program included).
python3 scripts/test-totals.py build/ctest-results.xml build-asan/ctest-results.xml
