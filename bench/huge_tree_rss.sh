#!/bin/bash
# The desktop program's peak resident memory with a record of a million nested variations.
#
#   bench/huge_tree_rss.sh [path/to/moriv] [nodes]
#
# Writes the record ("(;B[..](;W[..](;B[.." , NODES moves, default a million), starts the
# program on a virtual display with a fresh data folder in the Advanced layout and the record,
# waits until the record is open (the reader's notice in the log), lets it draw for two
# seconds, quits it with Ctrl+Q
# and prints the process's peak resident memory (VmHWM of /proc/<pid>/status, read every 20 ms
# until the process ends: the peak from the process's start through the open to the quit).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/app/moriv}
nodes=${2:-1000000}
[ -x "$program" ] || { echo "no program at $program (build it first: make run or cmake --build)"; exit 1; }

if [ -z "${DISPLAY:-}" ] || [ "${MORIV_BENCH_INSIDE:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 1500x950x24" env MORIV_BENCH_INSIDE=1 "$0" "$program" "$nodes"
fi

work=$(mktemp -d)
trap 'cp "$work/out.log" /tmp/h13/last-out.log 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo '{"ui": {"experience": "advanced"}}' >"$work/data/settings.json"
python3 - "$work/huge.sgf" "$nodes" <<'EOF'
import sys
path, n = sys.argv[1], int(sys.argv[2])
parts = ["(;GM[1]FF[4]SZ[19]"]
for i in range(n):
    p = (i * 7) % 361
    parts.append("(;" + ("B[" if i % 2 == 0 else "W[") + chr(97 + p % 19) + chr(97 + p // 19) + "]")
parts.append(")" * n + ")")
open(path, "w").write("".join(parts))
EOF

peak_kib() {
    awk '/^VmHWM:/ {print $2}' "/proc/$1/status" 2>/dev/null || true
}

start=$(date +%s%N)
SPDLOG_LEVEL=info NO_COLOR=1 ASAN_OPTIONS=detect_leaks=0 ${MORIV_BENCH_WRAP:-} "$program" --data-dir "$work/data" "$work/huge.sgf" \
    >"$work/out.log" 2>&1 &
pid=$!
peak=0
window=""
opened=0
quit=0
for _ in $(seq 1 30000); do
    kill -0 "$pid" 2>/dev/null || break
    now=$(peak_kib "$pid")
    [ -n "$now" ] && peak=$now
    if [ "$opened" = 0 ]; then
        # The window is named after the record while it still loads: the open has ended
        # when the reader's notice of the nesting is in the log.
        if grep -q "variations nest more than" "$work/out.log" 2>/dev/null; then
            window=$(xdotool search --pid "$pid" --name "huge.sgf" 2>/dev/null | head -1 || true)
            [ -n "$window" ] && opened=$(date +%s%N)
        fi
    elif [ "$quit" = 0 ] && [ $(($(date +%s%N) - opened)) -gt 2000000000 ]; then
        xdotool key --window "$window" ctrl+q 2>/dev/null || true
        quit=1
    fi
    sleep 0.02
done
wait "$pid" || { echo "the program ended with $?:"; tail -n 20 "$work/out.log"; }
end=$(date +%s%N)
echo "nodes: $nodes"
echo "peak resident memory: $((peak / 1024)) MB ($peak KiB), $(((end - start) / 1000000)) ms from start to exit"
