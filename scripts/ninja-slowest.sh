#!/usr/bin/env bash
# Where a build's time went, from the .ninja_log of its folder: the N slowest compile units
# and the N slowest links, each with its seconds, and the sums of both kinds beside the
# build's wall time (first start to last end).
#   scripts/ninja-slowest.sh <build folder or its .ninja_log> [N=30]
# A step built more than once in the log (a rebuild) counts with its last run only. Pass a
# log of a cold build (CCACHE_DISABLE=1, a fresh folder): a cache hit takes no time.
set -euo pipefail

log=${1:?usage: $0 <build folder or .ninja_log> [N]}
count=${2:-30}
[ -d "$log" ] && log=$log/.ninja_log
[ -f "$log" ] || { echo "$0: no ninja log at $log" >&2; exit 1; }

# Columns of a v5 log: start ms, end ms, mtime, output, command hash. Ninja appends, so the
# last line of an output is its latest run.
steps=$(awk -F'\t' '
    /^#/ { next }
    { start[$4] = $1; end[$4] = $2 }
    END { for (o in start) printf "%d\t%d\t%s\n", start[o], end[o], o }' "$log")

kind() {
    # Objects and precompiled headers are compiles; programs and archives are links; what is
    # left (generated sources, test listings) is neither and is only summed.
    awk -F'\t' -v want="$1" '{
        o = $3
        if (o ~ /\.(o|gch)$/) k = "compile"
        else if (o ~ /\.(a|so)$/ || o !~ /\.[A-Za-z0-9_]+$/ || o ~ /\[[0-9]+\]_tests\.cmake$/) k = "link"
        else k = "other"
        if (o ~ /\.cmake$/) k = "other"
        if (k == want) printf "%.1f\t%s\n", ($2 - $1) / 1000, o
    }'
}

table() {
    local name=$1 rows
    rows=$(printf '%s\n' "$steps" | kind "$name" | sort -t$'\t' -k1,1 -rn)
    local n sum
    n=$(printf '%s\n' "$rows" | grep -c . || true)
    sum=$(printf '%s\n' "$rows" | awk -F'\t' '{ s += $1 } END { printf "%.0f", s }')
    echo "## the ${count} slowest ${name}s (of ${n}, ${sum} s in all)"
    printf '| s | %s |\n|---:|---|\n' "$name"
    printf '%s\n' "$rows" | head -n "$count" | awk -F'\t' '{ printf "| %s | %s |\n", $1, $2 }'
    echo
}

table compile
table link
printf '%s\n' "$steps" | awk -F'\t' '
    NR == 1 || $1 < first { first = $1 }
    $2 > last { last = $2 }
    { busy += $2 - $1; n++ }
    END { printf "%d steps, %.0f s of work, %.0f s from first start to last end\n",
                 n, busy / 1000, (last - first) / 1000 }'
