# Sourced by the benches that measure the desktop program's peak resident memory.
#
# peak_of_run PROGRAM DATA [RECORD]: starts PROGRAM with the data folder DATA (and the record, when
# one is given) on the display in force, lets it draw for three seconds after its window shows,
# writes the window's name to DATA/title, quits it with Ctrl+Q and prints its peak resident
# memory in KiB (VmHWM, read every 20 ms until the process ends). The program's output is in
# DATA/out.log.
peak_of_run() {
    local program=$1 data=$2 record=${3:-} peak=0 now window="" shown=0 pid
    SPDLOG_LEVEL=info NO_COLOR=1 ASAN_OPTIONS=detect_leaks=0 "$program" --data-dir "$data" \
        ${record:+"$record"} >"$data/out.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 15000); do
        kill -0 "$pid" 2>/dev/null || break
        now=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$now" ] && peak=$now
        if [ "$shown" = 0 ]; then
            window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
            [ -n "$window" ] && shown=$(date +%s%N)
        elif [ "$shown" != -1 ] && [ $(($(date +%s%N) - shown)) -gt 3000000000 ]; then
            xdotool getwindowname "$window" >"$data/title" 2>/dev/null || true
            xdotool key --window "$window" ctrl+q 2>/dev/null || true
            shown=-1
        fi
        sleep 0.02
    done
    wait "$pid" || { echo "the program ended with $?:" >&2; tail -n 20 "$data/out.log" >&2; }
    echo "$peak"
}
