#!/bin/bash
# The UI thread's CPU while the stand-in engine analyses a game and nothing is touched, on a
# virtual display.
#
#   bench/analysis_cpu.sh [path/to/moriv] [seconds] [record] [positions a second]
#
# Starts the program with the stand-in as its engine on the record (default: a game of 284
# moves of the test data), analysing on load at about the given number of positions a second
# (default 10), waits for the engine to be ready and two seconds more, then reads the CPU time
# of the program's main thread (the UI thread) and of the whole program from /proc over the
# given seconds (default 10). Prints both in milliseconds of CPU a second, and the frames the
# loop started a second.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/app/moriv}
seconds=${2:-10}
record=${3:-$here/app/tests/data/complex.sgf}
rate=${4:-10}
standin=${MORIV_STANDIN:-$(dirname "$program")/../tools/katago-standin/katago-standin}
[ -x "$program" ] || { echo "no program at $program (build it first)"; exit 1; }
[ -x "$standin" ] || { echo "no stand-in at $standin (build the target katago-standin)"; exit 1; }

if [ -z "${DISPLAY:-}" ] || [ "${MORIV_BENCH_INSIDE:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env MORIV_BENCH_INSIDE=1 \
        "$0" "$program" "$seconds" "$record" "$rate"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo "not a real model" >"$work/net.bin.gz"
# 500 visits a position at 500 × rate visits a second.
cat >"$work/data/settings.json" <<JSON
{"ui": {"experience": "advanced"},
 "engine": {"executable": "$standin", "model": "$work/net.bin.gz", "max_visits": 500,
            "launch_options": {"standinVisitsPerSecond": "$((500 * rate))"}},
 "analysis": {"analyze_on_load": true}}
JSON
log=$work/out.log
frames=$work/frames
SPDLOG_LEVEL=info NO_COLOR=1 ASAN_OPTIONS=detect_leaks=0 MORIV_TEST_FRAME_COUNT=$frames \
    "$program" --data-dir "$work/data" "$record" >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 1200); do
    if grep -q "the engine is ready" "$log" 2>/dev/null; then break; fi
    sleep 0.1
done
grep -q "the engine is ready" "$log" || { echo "the engine did not start:"; tail -20 "$log"; exit 1; }
sleep 2

# utime + stime, in clock ticks, of a stat line (the name in parentheses may hold spaces).
ticks() { sed 's/.*) //' "$1" | awk '{print $12 + $13}'; }
hz=$(getconf CLK_TCK)
f0=$(awk '{print $1}' "$frames")
ui0=$(ticks /proc/$pid/task/$pid/stat)
all0=$(ticks /proc/$pid/stat)
t0=$(date +%s%N)
sleep "$seconds"
ui1=$(ticks /proc/$pid/task/$pid/stat)
f1=$(awk '{print $1}' "$frames")
all1=$(ticks /proc/$pid/stat)
t1=$(date +%s%N)
elapsed_ms=$(((t1 - t0) / 1000000))
ui_ms=$(((ui1 - ui0) * 1000 / hz))
all_ms=$(((all1 - all0) * 1000 / hz))
echo "UI thread: $((ui_ms * 1000 / elapsed_ms)) ms of CPU a second"
echo "program:   $((all_ms * 1000 / elapsed_ms)) ms of CPU a second"
echo "frames:    $(((f1 - f0) * 1000 / elapsed_ms)) a second"
