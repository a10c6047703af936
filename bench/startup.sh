#!/bin/bash
# Start to first frame of the desktop program, on a virtual display.
#
#   bench/startup.sh [path/to/moriv] [runs] [record]
#
# Starts the program RUNS times (default 5) under xvfb-run, each with a fresh data folder
# and the record given (default: a small record of the test data), and times from the
# start of the process to the log line of its first frame. Prints each run and the median
# in milliseconds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/app/moriv}
runs=${2:-5}
record=${3:-$here/app/tests/data/branches.sgf}
[ -x "$program" ] || { echo "no program at $program (build it first: make run or cmake --build)"; exit 1; }

one_run() {
    local work log start now pid
    work=$(mktemp -d)
    log=$work/out.log
    # A start after the first: the welcome screen of a first launch would be timed otherwise.
    mkdir -p "$work/data"
    echo '{"ui": {"experience": "advanced"}}' >"$work/data/settings.json"
    start=$(date +%s%N)
    SPDLOG_LEVEL="moriv_app::app::frame=info" NO_COLOR=1 ASAN_OPTIONS=detect_leaks=0 \
        "$program" --data-dir "$work/data" "$record" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 600); do
        if grep -q "first frame" "$log" 2>/dev/null; then break; fi
        sleep 0.01
    done
    now=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$work"
    echo $(((now - start) / 1000000))
}
export -f one_run
export program record

if [ -z "${DISPLAY:-}" ] || [ "${MORIV_BENCH_INSIDE:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env MORIV_BENCH_INSIDE=1 "$0" "$program" "$runs" "$record"
fi

times=()
for i in $(seq 1 "$runs"); do
    t=$(one_run)
    times+=("$t")
    echo "run $i: $t ms to the first frame"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "median: $median ms (program $program)"
