#!/bin/bash
# The game browser over a folder of 2,000 records, in the real program on a virtual display.
#
#   bench/file_browser_xvfb.sh [path/to/moriv] [records]
#
# Makes a folder of RECORDS (default 2000) numbered copies of a professional game, each with
# its own Black player, and opens it with Ctrl+O twice: once in the Thumbnails view and once
# in the List view sorted by Black. The program's MORIV_FRAME_STATS hook times, from the
# moment the browser opens, the listing, the last probe result and each frame (event wait to
# buffer swap); this prints them per view: frame_* on the wall clock, cpu_frame_* in the UI
# thread's CPU time, own_frame_* that CPU time less the GL draw calls (the program's own work:
# a software rasteriser such as llvmpipe runs its vertex work on this thread), and the
# slowest frames with their parts (atlas, events, browser, uploads, render; CPU time). On a
# loaded machine the wall clock also counts waits for a core: read cpu_ and own_ there.
# Target: no frame over 16 ms.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/app/moriv}
count=${2:-2000}
[ -x "$program" ] || { echo "no program at $program (build it first: make run, or cmake --build with --target moriv)"; exit 1; }
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is needed"; exit 1; }
done

if [ -z "${DISPLAY:-}" ] || [ "${MORIV_BENCH_INSIDE:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 1500x1000x24" env MORIV_BENCH_INSIDE=1 "$0" "$program" "$count"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
records=$work/records
mkdir -p "$records"
base=$here/libs/sgf/tests/data/corpus/sabaki/sgf-pro_game.sgf
for i in $(seq -w 1 "$count"); do
    # A different Black for every record, in no order of the file names.
    sed "s/^PB\[[^]]*\]/PB[Player $(((10#$i * 7919) % count))]/" "$base" >"$records/game-$i.sgf"
done

# Waits up to $3 tenths of a second for the log $1 to hold $2.
wait_for() {
    for _ in $(seq 1 "$3"); do
        if grep -q "$2" "$1" 2>/dev/null; then return 0; fi
        sleep 0.1
    done
    return 1
}

one_view() {
    local name=$1 prefs=$2 data=$work/data-$1 log=$work/$1.log stats=$work/$1.stats pid win
    mkdir -p "$data"
    echo "{\"ui\": {\"experience\": \"advanced\", \"file_browser\": $prefs}}" >"$data/settings.json"
    MORIV_FRAME_STATS=$stats SPDLOG_LEVEL=info NO_COLOR=1 ASAN_OPTIONS=detect_leaks=0 \
        "$program" --data-dir "$data" "$records/game-$(printf '%0*d' ${#count} 1).sgf" >"$log" 2>&1 &
    pid=$!
    wait_for "$log" "first frame" 300 || { echo "$name: no first frame"; cat "$log"; kill "$pid"; return 1; }
    win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    sleep 0.5
    xdotool key --window "$win" ctrl+o
    if ! wait_for "$log" "every listed file probed" 1200; then
        echo "$name: the probes did not finish within 120 s"
    fi
    # The last pictures arrive and are drawn.
    sleep 1
    xdotool key --window "$win" Escape
    sleep 0.3
    xdotool key --window "$win" ctrl+q
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -f "$stats" ] || { echo "$name: no figures written"; tail -20 "$log"; return 1; }
    echo "$name ($count records):"
    sed 's/^/  /' "$stats"
}

one_view thumbnails '{"view": "Thumbnails"}'
one_view list-by-black '{"view": "List", "sorts": {"record": {"key": "Black", "ascending": true}}}'
echo "program $program"
