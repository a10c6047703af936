#!/usr/bin/env bash
# Reads and writes the same generated SGF files with our reader and writer and with the npm
# package @sabaki/sgf (parse, stringify), side by side, with a memchr pass over the collection
# as the floor, and ends with the ratios of the best times. The package is installed into a
# temporary folder that is removed at the end.
#
#   bench/compare-sabaki.sh [path to moriv_bench_sgf]
#
# Default program: build/release/bench/moriv_bench_sgf (make bench builds it). Needs node
# and npm. Environment: RUNS (timed runs per file for node, default 5).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-${SGF_BENCH:-$root/build/release/bench/moriv_bench_sgf}}
runs=${RUNS:-5}

if [[ ! -x "$bench" ]]; then
    echo "no benchmark program at $bench (build it with: make bench)" >&2
    exit 1
fi
for tool in node npm; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== generating inputs"
"$bench" --write-generated="$work/collection.sgf" \
         --write-generated-tree="$work/tree100k.sgf" \
         --write-generated-shallow="$work/shallow100k.sgf" \
         --write-generated-plain="$work/plain.sgf"
ls -l "$work"/*.sgf

echo "== installing @sabaki/sgf into $work"
(cd "$work" && npm init -y >/dev/null && npm install --no-audit --no-fund --silent @sabaki/sgf >/dev/null)
version=$(cd "$work" && node -p "require('@sabaki/sgf/package.json').version")
echo "@sabaki/sgf $version, node $(node --version)"

cat > "$work/measure.js" <<'EOF'
// Parses each file several times with @sabaki/sgf and prints MB/s and heap per node.
const fs = require('fs');
const sgf = require('@sabaki/sgf');
const runs = Number(process.argv[2]);
for (const file of process.argv.slice(3)) {
    const buffer = fs.readFileSync(file);
    const text = buffer.toString('utf8');
    const count = (trees) => {
        let n = 0;
        const stack = [...trees];
        while (stack.length) {
            const node = stack.pop();
            n += 1;
            for (const c of node.children) stack.push(c);
        }
        return n;
    };
    // Warm up once, then time: parse of the decoded text, and parseBuffer (which also
    // detects the character set, as our read does).
    let trees = sgf.parse(text);
    const nodes = count(trees);
    trees = null;
    const time = (fn) => {
        let best = Infinity;
        for (let i = 0; i < runs; i++) {
            const t0 = process.hrtime.bigint();
            fn();
            const t1 = process.hrtime.bigint();
            best = Math.min(best, Number(t1 - t0) / 1e9);
        }
        return best;
    };
    const tText = time(() => sgf.parse(text));
    const tBuffer = time(() => sgf.parseBuffer(buffer));
    // Writing: stringify of the parsed trees, its MB/s counted on the text it makes.
    // stringify recurses once per node, so a long main line can exhaust the stack.
    const parsedOnce = sgf.parse(text);
    let writeText = 'stringify failed';
    let tWriteMs = 0;
    try {
        const written = sgf.stringify(parsedOnce);
        const tWrite = time(() => sgf.stringify(parsedOnce));
        const writtenMb = Buffer.byteLength(written, 'utf8') / 1e6;
        writeText = `stringify ${(writtenMb / tWrite).toFixed(2)} MB/s (${(tWrite * 1000).toFixed(0)} ms)`;
        tWriteMs = tWrite * 1000;
    } catch (e) {
        writeText = `stringify failed (${e.message})`;
    }
    if (global.gc) global.gc();
    const before = process.memoryUsage().heapUsed;
    trees = sgf.parse(text);
    if (global.gc) global.gc();
    const after = process.memoryUsage().heapUsed;
    const mb = buffer.length / 1e6;
    // name, best parse ms, best stringify ms (0: failed): for the ratios at the end.
    fs.appendFileSync(process.env.PEER_TIMES,
        `${file.split('/').pop()} ${tText * 1000} ${tWriteMs}\n`);
    console.log(`${file.split('/').pop()}: ${buffer.length} bytes, ${nodes} nodes; ` +
        `parse ${(mb / tText).toFixed(2)} MB/s (${(tText * 1000).toFixed(0)} ms), ` +
        `parseBuffer ${(mb / tBuffer).toFixed(2)} MB/s (${(tBuffer * 1000).toFixed(0)} ms), ` +
        `${writeText}, ` +
        `heap ${((after - before) / nodes).toFixed(0)} bytes/node`);
    trees = null;
}
EOF

echo "== @sabaki/sgf (best of $runs runs)"
PEER_TIMES="$work/peer.txt" node --expose-gc --max-old-space-size=8192 "$work/measure.js" "$runs" \
    "$work/collection.sgf" "$work/tree100k.sgf" "$work/shallow100k.sgf" "$work/plain.sgf"

echo "== ours (decode + parse; bytes_per_second uses 1 M = 2^20 bytes; _min is the best of $runs)"
"$bench" --benchmark_filter='BM_(Memchr|Read|Write)(Collection|Tree100k|Shallow100k|PlainGames)$' \
    --benchmark_min_time=0.5 \
    --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/ours.json" --benchmark_out_format=json

# Ratios from the fastest run of each side: the peer's best time over ours, and our read of
# the collection over the memchr pass.
echo "== ratios (best times of this run)"
node - "$work/ours.json" "$work/peer.txt" <<'EOF2'
const fs = require('fs');
const [ours, peerFile] = process.argv.slice(2);
const peer = {};
for (const line of fs.readFileSync(peerFile, 'utf8').trim().split('\n')) {
    const [file, parse, write] = line.split(' ');
    peer[file.replace(/\.sgf$/, '')] = {parse: Number(parse), write: Number(write)};
}
const best = {};
for (const b of JSON.parse(fs.readFileSync(ours, 'utf8')).benchmarks) {
    if (b.aggregate_name === 'min') best[b.run_name] = b.real_time;  // milliseconds
}
const files = {Collection: 'collection', Tree100k: 'tree100k', Shallow100k: 'shallow100k',
               PlainGames: 'plain'};
for (const [k, file] of Object.entries(files)) {
    for (const [op, key] of [['Read', 'parse'], ['Write', 'write']]) {
        const t = best[`BM_${op}${k}`];
        if (t === undefined) continue;
        const p = peer[file][key];
        console.log(`${op.toLowerCase().padEnd(5)} ${k.padEnd(12)} ${t.toFixed(2).padStart(8)} ms  ` +
            (p > 0 ? `${(p / t).toFixed(0).padStart(5)} x the peer (${p.toFixed(0)} ms)` : '(the peer fails)'));
    }
}
if (best.BM_MemchrCollection > 0) {
    console.log(`read of the collection: ${(best.BM_ReadCollection / best.BM_MemchrCollection).toFixed(1)} x the memchr pass`);
}
EOF2
