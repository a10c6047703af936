#!/bin/bash
# The UI thread's CPU and the frames drawn while the stand-in engine analyses a game and
# nothing is touched, on a virtual display.
#
#   bench/analysis_cpu.sh [path/to/moriv] [seconds] [record] [visits a second] [animations]
#                         [visits a position] [goal]
#
# Starts the program with the stand-in as its engine on the record (default: a game of 284
# moves of the test data), analysing on load at the given visits a position (default 500; the
# game's positions as well as the current one) and the given visits a second (default 500:
# each position takes the engine a second, so that the game keeps it busy far longer than the
# window), with the animations on (default) or off ("off"). The busy engine is
# `bench/analysis_cpu.sh "" 6 "" 20000 on 2000 60`: ten positions a second and more, each a
# search of 0.1 s that sends its final answer only, against a goal of 60 ms (the game lasts the
# stand-in about ten seconds at that rate, so the window is shorter). The game's searches ask
# for no reports during the search: only the current position's search does, at the setting's
# interval (0.2 s), and the program holds the game's searches back while it runs, so a window
# with reports flowing is one with the game's analysis waiting. Waits for the engine to be ready and two
# seconds more, then reads from /proc over the given seconds (default 10) the CPU time of the
# program's main thread (the UI thread), of the whole program and of the stand-in, and the
# frames the loop started. Prints each in milliseconds of CPU (or frames) a second, and the UI
# thread's and the frames' ratios to their goals (the goal given, default 100 ms a second; 12
# frames a second: at most 1 each). Fails when the stand-in used no CPU in either half of the
# window: it had nothing to analyse, and the figures would say nothing of a program at work.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/app/moriv}
seconds=${2:-10}
record=${3:-$here/app/tests/data/complex.sgf}
rate=${4:-500}
animations=${5:-on}
per_position=${6:-500}
goal=${7:-100}
standin=${MORIV_STANDIN:-$(dirname "$program")/../tools/katago-standin/katago-standin}
[ -x "$program" ] || { echo "no program at $program (build it first)"; exit 1; }
[ -x "$standin" ] || { echo "no stand-in at $standin (build the target katago-standin)"; exit 1; }

if [ -z "${DISPLAY:-}" ] || [ "${MORIV_BENCH_INSIDE:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env MORIV_BENCH_INSIDE=1 \
        "$0" "$program" "$seconds" "$record" "$rate" "$animations" "$per_position" "$goal"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo "not a real model" >"$work/net.bin.gz"
animate=true
[ "$animations" = off ] && animate=false
cat >"$work/data/settings.json" <<JSON
{"ui": {"experience": "advanced"},
 "display": {"animations": $animate},
 "engine": {"executable": "$standin", "model": "$work/net.bin.gz", "max_visits": $per_position, "fast_visits": $per_position,
            "launch_options": {"standinVisitsPerSecond": "$rate"}},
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
# The stand-in: the program's child process.
engine=""
for child in $(cat /proc/$pid/task/*/children 2>/dev/null); do
    if [ "$(cat /proc/$child/comm 2>/dev/null)" = katago-standin ]; then engine=$child; fi
done
[ -n "$engine" ] || { echo "no stand-in process under the program"; exit 1; }
f0=$(awk '{print $1}' "$frames")
ui0=$(ticks /proc/$pid/task/$pid/stat)
all0=$(ticks /proc/$pid/stat)
e0=$(ticks /proc/$engine/stat)
t0=$(date +%s%N)
sleep "$(awk -v s="$seconds" 'BEGIN {print s / 2}')"
e_half=$(ticks /proc/$engine/stat)
sleep "$(awk -v s="$seconds" 'BEGIN {print s / 2}')"
ui1=$(ticks /proc/$pid/task/$pid/stat)
f1=$(awk '{print $1}' "$frames")
all1=$(ticks /proc/$pid/stat)
e1=$(ticks /proc/$engine/stat)
t1=$(date +%s%N)
elapsed_ms=$(((t1 - t0) / 1000000))
per_s() { echo $(($1 * 1000 / hz * 1000 / elapsed_ms)); }
ui=$(per_s $((ui1 - ui0)))
frames_per_s=$(awk -v f=$((f1 - f0)) -v ms=$elapsed_ms 'BEGIN {printf "%.1f", f * 1000 / ms}')
echo "animations: $animations; the stand-in at $rate visits a second, $per_position a position"
echo "UI thread: $ui ms of CPU a second (over the goal of $goal: $(awk -v u="$ui" -v g="$goal" 'BEGIN {printf "%.2f", u / g}'))"
echo "program:   $(per_s $((all1 - all0))) ms of CPU a second"
echo "stand-in:  $(per_s $((e1 - e0))) ms of CPU a second ($((e_half - e0)) and $((e1 - e_half)) ticks in the two halves)"
echo "frames:    $frames_per_s a second (over the goal of 12: $(awk -v f="$frames_per_s" 'BEGIN {printf "%.2f", f / 12}'))"
if [ $((e_half - e0)) -eq 0 ] || [ $((e1 - e_half)) -eq 0 ]; then
    echo "the stand-in was idle in part of the window: nothing was analysed there" >&2
    exit 1
fi
