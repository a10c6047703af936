#!/bin/sh
# usage: on_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENTS…]
# Runs the command on a virtual X display of its own and answers with its exit status. The
# server picks a free display number itself and writes it to a pipe once it takes connections
# (-displayfd): end-to-end tests started at the same moment never race for a number, as with
# xvfb-run -a, which picks by the lock files it finds. The server does not reset when its last
# client leaves (-noreset): a test's clients come and go all the time (each xdotool call is
# one), and a program connecting while the server resets meets "Failed to open display" (a
# few in a thousand quick connections do, none without the reset). Only this user's programs
# may connect (a cookie in an authority file of the run's own).
set -u
screen=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/moriv-xvfb.XXXXXX") || exit 1
auth="$dir/Xauthority"
cookie=$(mcookie) || exit 1
: > "$auth"
mkfifo "$dir/display" || exit 1
# The cookie is given for any display number: the number is known only once the server runs.
xauth -f "$auth" add "$(uname -n)/unix:0" MIT-MAGIC-COOKIE-1 "$cookie" 2> /dev/null
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -auth "$auth" 3> "$dir/display" 2> "$dir/xvfb.log" &
server=$!
# Killed itself (a run stopped by hand, a time limit that signals the script alone), the script
# takes its server and command along: an orphaned server would hold its display and memory
# until the machine restarts.
command=""
trap 'kill $command "$server" 2> /dev/null; rm -rf "$dir"; exit 143' HUP INT TERM
number=""
read -r number < "$dir/display"
if [ -z "$number" ]; then
    echo "on_xvfb.sh: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    rm -rf "$dir"
    exit 1
fi
xauth -f "$auth" add ":$number" MIT-MAGIC-COOKIE-1 "$cookie" 2> /dev/null
# Mesa's software renderer draws on the program's own thread instead of a thread per core
# (unless the caller chose a count): the pictures are the same pixel for pixel, and on two
# cores, with two tests drawing at once, handing each frame's tiles to threads and waiting for
# them cost a tenth of the screenshot run's processor time (28.4 and 31.4 s of user time
# against 26.2 and 27.2 s, in turn), with no longer a run.
LP_NUM_THREADS=${LP_NUM_THREADS-0}
export LP_NUM_THREADS
# In the background, so that a signal reaches the trap at once (a shell runs its traps only
# between commands); standard input stays the script's.
exec 4<&0
DISPLAY=":$number" XAUTHORITY="$auth" "$@" <&4 4<&- &
command=$!
wait "$command"
status=$?
kill "$server" 2> /dev/null
wait "$server" 2> /dev/null
rm -rf "$dir"
exit $status
