#!/usr/bin/env bash
# Runs every test of the build folder it is started in, in two blocks: first all but the
# end-to-end tests (label gui) at JOBS at once, then the end-to-end tests at E2E_JOBS at once,
# each with a virtual display (the resource file bounds them). An end-to-end test waits on
# the program it drives for part of its time, so on a small machine more of them than cores
# keep the cores busy, where the other tests would only slow one another.
# Both blocks always run; the exit status fails when either failed, and the last line sums
# both blocks up as ctest's own summary line does.
# usage: ctest-in-two.sh JOBS E2E_JOBS [ctest options...]
set -uo pipefail
jobs=$1
e2e_jobs=$2
shift 2
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

ctest -j "$jobs" -LE '^gui$' "$@" 2>&1 | tee "$logs/rest"
rest=${PIPESTATUS[0]}
ctest -j "$e2e_jobs" -L '^gui$' "$@" 2>&1 | tee "$logs/gui"
gui=${PIPESTATUS[0]}

# "N% tests passed, F tests failed out of T" of each block (none when a block ran no test).
total=0
failed=0
for block in rest gui; do
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$logs/$block" | tail -1)
    if [ -n "$line" ]; then
        failed=$((failed + $(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")))
        total=$((total + $(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")))
    fi
done
if [ "$total" -gt 0 ]; then
    echo
    echo "$(((total - failed) * 100 / total))% tests passed, $failed tests failed out of $total"
fi
[ "$rest" -eq 0 ] && [ "$gui" -eq 0 ]
