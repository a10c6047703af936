#!/usr/bin/env bash
# Runs tests again and again on a busy machine, to show that they wait for what they check
# instead of counting on the machine's speed: one busy loop (stress --cpu) per core of the
# chosen cores, and the tests pinned to the same cores, until a run fails or all have passed.
#
#   scripts/under-load.sh [-c CORES] [-n RUNS] [-b BUILD_DIR] [-- CTEST_ARGS...]
#
#   -c  the cores for the loops and the tests, as taskset takes them (default 0,1)
#   -n  how many runs in a row must pass (default 10)
#   -b  the build folder (default build/debug)
#   CTEST_ARGS select the tests (default: -L 'engine|runtime|review')
#
# Example: scripts/under-load.sh -c 13,14 -n 10 -- -L gui -R 'EngineStatus'
set -euo pipefail

cores=0,1
runs=10
build=build/debug
while getopts "c:n:b:" opt; do
    case "$opt" in
        c) cores=$OPTARG ;;
        n) runs=$OPTARG ;;
        b) build=$OPTARG ;;
        *) sed -n '2,13p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift
selection=("$@")
[ ${#selection[@]} -eq 0 ] && selection=(-L 'engine|runtime|review')

command -v stress >/dev/null || { echo "under-load: stress is missing (scripts/install-deps.sh)" >&2; exit 1; }
[ -d "$build" ] || { echo "under-load: no build folder $build" >&2; exit 1; }

loops=$(taskset -c "$cores" nproc)
# Its own process group, so the loops end with it whatever way this script ends.
setsid taskset -c "$cores" stress --cpu "$loops" >/dev/null 2>&1 &
stress_pid=$!
trap 'kill -- "-$stress_pid" 2>/dev/null || true' EXIT

echo "under-load: $loops busy loops on cores $cores; $runs runs of ctest ${selection[*]}"
cd "$build"
taskset -c "$cores" ctest "${selection[@]}" --repeat "until-fail:$runs" --output-on-failure
