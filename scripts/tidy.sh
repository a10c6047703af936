#!/usr/bin/env bash
# clang-tidy (the checks of .clang-tidy) over the C++ sources changed on this branch: the .cpp
# files that differ from the merge base with main (from the last commit when on main itself),
# uncommitted edits included, each compiled alone with its command from the build folder's
# compile database. A changed header is checked through the changed sources that include it.
# One source takes 10–30 s of CPU, the whole tree about 25 minutes on two cores: hence only
# what changed. Fails when clang-tidy warns about any of them, but for a function longer than
# the size limit that scripts/long-functions.txt lists and that has not grown
# (scripts/tidy-baseline.py).
# Usage: scripts/tidy.sh [BUILD_DIR] [JOBS]; TIDY_BASE overrides the commit compared against.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
jobs=${2:-$(nproc)}

if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: $build/compile_commands.json is missing: configure and build $build first" >&2
    exit 1
fi

if [ -n "${TIDY_BASE:-}" ]; then
    base=$TIDY_BASE
elif [ "$(git rev-parse --abbrev-ref HEAD)" = main ] || ! git rev-parse -q --verify main >/dev/null; then
    base=$(git rev-parse HEAD~1)
else
    base=$(git merge-base HEAD main)
fi

mapfile -t sources < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp')
mapfile -t headers < <(git diff --name-only --diff-filter=d "$base" -- '*.h')
if [ ${#sources[@]} -eq 0 ]; then
    echo "tidy: no C++ source changed since $(git rev-parse --short "$base")"
    exit 0
fi

db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
python3 scripts/tidy-commands.py "$build" "$db"

# Only the sources this build compiles (not the fuzz targets of another build, say).
known=()
for s in "${sources[@]}"; do
    if grep -qF "\"file\": \"$PWD/$s\"" "$db/compile_commands.json"; then
        known+=("$s")
    else
        echo "tidy: $s is not compiled in $build, left out"
    fi
done
if [ ${#known[@]} -eq 0 ]; then
    exit 0
fi

# The changed headers' own warnings, and nothing from the headers no one changed.
filter='^$'
if [ ${#headers[@]} -ne 0 ]; then
    filter="/($(printf '%s\n' "${headers[@]}" | sed 's/[.]/[.]/g' | paste -sd '|'))\$"
fi

echo "tidy: ${#known[@]} source(s) changed since $(git rev-parse --short "$base"), $jobs at once"
start=$SECONDS
printf '%s\n' "${known[@]}" |
    xargs -P "$jobs" -I{} clang-tidy --quiet -p "$db" --header-filter="$filter" {} \
        >"$db/out" 2>"$db/err" || failed=1
took=$((SECONDS - start))
# clang-tidy prints "N warnings generated" for the warnings of headers it filtered out.
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$db/err" || true
# The functions written longer than the size limit before it was set may keep their length
# (scripts/long-functions.txt); what else clang-tidy found is printed. Only the sources are
# named as checked: a changed header is seen only through the changed sources that include
# it, so a listed function of a header is never taken for one that shrank.
python3 scripts/tidy-baseline.py scripts/long-functions.txt "${known[@]}" \
    <"$db/out" >"$db/left" || failed=1
cat "$db/left"
echo "tidy: ${#known[@]} source(s) in ${took} s"
if [ -n "${failed:-}" ]; then
    echo "tidy: clang-tidy found faults (mend them, or NOLINT them with the reason)" >&2
    exit 1
fi
