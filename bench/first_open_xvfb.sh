#!/bin/bash
# The first opening of the help (F1) and of Settings (Ctrl+,) in a run of the real program on
# a virtual display, each in a fresh run.
#
#   bench/first_open_xvfb.sh [path/to/moriv] [runs]
#
# Starts the program on a record, waits for its first frame and three seconds more, then has
# the program's MORIV_FRAME_STATS hook time every frame from that moment (MORIV_FRAME_STATS_FROM_MS)
# while the key is pressed once and for a second after. Prints, per window and run, the
# slowest frame in the program's own work (own: the UI thread's CPU time less the GL draw
# calls, whatever the machine's load; cpu and wall beside it) with its parts (atlas: the font
# atlas built again), and the ratio of the slowest own frame to the 16 ms a frame may take,
# which must be at most 1.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/app/moriv}
runs=${2:-3}
[ -x "$program" ] || { echo "no program at $program (build it first)"; exit 1; }
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is needed"; exit 1; }
done

if [ -z "${DISPLAY:-}" ] || [ "${MORIV_BENCH_INSIDE:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env MORIV_BENCH_INSIDE=1 "$0" "$program" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
record=$here/app/tests/data/complex.sgf
settle_ms=3000

# One run: opens the window with the key $2 and prints the slowest own frame after it.
one_run() {
    local name=$1 key=$2 data=$work/data-$1-$3 log=$work/$1-$3.log stats=$work/$1-$3.stats pid win
    mkdir -p "$data"
    echo '{"ui": {"experience": "advanced"}}' >"$data/settings.json"
    MORIV_FRAME_STATS=$stats MORIV_FRAME_STATS_FROM_MS=$settle_ms SPDLOG_LEVEL=info NO_COLOR=1 \
        ASAN_OPTIONS=detect_leaks=0 "$program" --data-dir "$data" "$record" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 300); do
        if grep -q "first frame" "$log" 2>/dev/null; then break; fi
        sleep 0.1
    done
    win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    sleep $((settle_ms / 1000 + 1))
    xdotool key --window "$win" "$key" || true
    sleep 1
    xdotool key --window "$win" ctrl+q || true
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -f "$stats" ] || { echo "$name: no figures written"; tail -20 "$log"; return 1; }
    local own
    own=$(grep '^own frame' "$stats" | head -1)
    echo "$name run $3: ${own#own }"
    echo "$own" | awk -v name="$name" '{for (i = 2; i < NF; i++) if ($i == "own") printf "%s: slowest own frame over 16 ms: %.2f\n", name, $(i + 1) / 16}'
}

for run in $(seq 1 "$runs"); do
    one_run help F1 "$run"
    one_run settings ctrl+comma "$run"
done
echo "program $program"
