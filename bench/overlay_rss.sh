#!/bin/bash
# The desktop program's peak resident memory with a translator's overlay of a hundred thousand
# messages, most of them ids the program does not have, against the same start without it.
#
#   bench/overlay_rss.sh [path/to/moriv] [messages]
#
# Writes translations/de.ftl in a fresh data folder (every message English has, then made-up
# ids up to MESSAGES, default 100,000, each about 60 bytes: about 6 MB), starts the program on a
# virtual display in German in the Advanced layout, lets it draw for three seconds after its
# window shows, quits it with Ctrl+Q and prints its peak resident memory (VmHWM, read every
# 20 ms until the process ends); then the same with no overlay, and the difference set against
# the file's size and against the size of the part of it the program has messages for.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/app/moriv}
messages=${2:-100000}
[ -x "$program" ] || { echo "no program at $program (build it first: make run or cmake --build)"; exit 1; }

if [ -z "${DISPLAY:-}" ] || [ "${MORIV_BENCH_INSIDE:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 1500x950x24" env MORIV_BENCH_INSIDE=1 "$0" "$program" "$messages"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$here/bench/peak_of_run.sh"

for run in plain overlay; do
    mkdir -p "$work/$run/translations"
    echo '{"ui": {"experience": "advanced"}, "display": {"language": "de"}}' \
        >"$work/$run/settings.json"
done
python3 - "$here/app/assets/locales/en" "$work/overlay/translations/de.ftl" "$messages" \
    "$work/known-bytes" <<'EOF'
import os, re, sys
folder, path, n, known_out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
ids = []
for name in sorted(os.listdir(folder)):
    if name.endswith(".ftl"):
        for line in open(os.path.join(folder, name), encoding="utf-8"):
            m = re.match(r"([a-zA-Z][a-zA-Z0-9_-]*) =", line)
            if m:
                ids.append(m.group(1))
out = []
known = 0
for i, name in enumerate(ids[:n]):
    line = f"{name} = Übersetzung {i} eines Übersetzers, wie er sie schrieb\n"
    known += len(line.encode())
    out.append(line)
for i in range(len(out), n):
    out.append(f"made-up-message-{i:06d} = Übersetzung {i} einer Meldung, die es nicht gibt\n")
open(path, "w", encoding="utf-8").write("".join(out))
open(known_out, "w").write(str(known))
EOF
file_bytes=$(stat -c %s "$work/overlay/translations/de.ftl")
known_bytes=$(cat "$work/known-bytes")
plain=$(peak_of_run "$program" "$work/plain")
overlay=$(peak_of_run "$program" "$work/overlay")
grep -h "match none" "$work/overlay/out.log" | head -1 || true
echo "messages: $messages, file: $((file_bytes / 1024)) KiB, of messages the program has: $((known_bytes / 1024)) KiB"
echo "peak resident memory: $((plain / 1024)) MB without the overlay, $((overlay / 1024)) MB with it"
echo "the overlay added: $(((overlay - plain) / 1024)) MB, $(python3 -c "print(f'{($overlay - $plain) * 1024 / $file_bytes:.1f}')")x the file's size"
