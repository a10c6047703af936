#!/bin/bash
# The desktop program's peak resident memory with a record whose root has a hundred thousand
# variations of one move each, against the same start with no record.
#
#   bench/wide_root_rss.sh [path/to/moriv] [variations]
#
# Writes the record ("(;GM[1]FF[4]SZ[19](;B[..])(;W[..])…)", VARIATIONS of them, default
# 100,000), starts the program on a virtual display with a fresh data folder in the Advanced
# layout, with the record and then without it; each run draws for three seconds after its
# window shows (the record is open by then: its title is the window's), is quit with Ctrl+Q,
# and its peak resident memory is read (VmHWM, every 20 ms until the process ends). Prints both
# peaks, what the record added and the file's size; the SGF reader's own bytes for the same
# record are BM_OpenWideRoot's read_MB (moriv_bench_huge_tree), the figure the growth is set
# against.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/app/moriv}
variations=${2:-100000}
[ -x "$program" ] || { echo "no program at $program (build it first: make run or cmake --build)"; exit 1; }

if [ -z "${DISPLAY:-}" ] || [ "${MORIV_BENCH_INSIDE:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 1500x950x24" env MORIV_BENCH_INSIDE=1 "$0" "$program" "$variations"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/wide.sgf" "$variations" <<'EOF'
import sys
path, n = sys.argv[1], int(sys.argv[2])
parts = ["(;GM[1]FF[4]SZ[19]"]
for i in range(n):
    p = (i * 7) % 361
    parts.append("(;" + ("B[" if i % 2 == 0 else "W[") + chr(97 + p % 19) + chr(97 + p // 19) + "])")
parts.append(")")
open(path, "w").write("".join(parts))
EOF

. "$here/bench/peak_of_run.sh"

for run in plain wide; do
    mkdir -p "$work/$run"
    echo '{"ui": {"experience": "advanced"}}' >"$work/$run/settings.json"
done
plain=$(peak_of_run "$program" "$work/plain")
wide=$(peak_of_run "$program" "$work/wide" "$work/wide.sgf")
echo "window: $(cat "$work/wide/title" 2>/dev/null || echo '(no title read)')"
echo "variations: $variations, file: $(($(stat -c %s "$work/wide.sgf") / 1024)) KiB"
echo "peak resident memory: $((plain / 1024)) MB without a record, $((wide / 1024)) MB with it"
echo "the record added: $(((wide - plain) / 1024)) MB"
