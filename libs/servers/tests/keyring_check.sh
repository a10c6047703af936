#!/bin/sh
# A KGS login stored by one process and read by the next, through a real Secret Service:
# run under `dbus-run-session` (a private session bus), with gnome-keyring unlocked in a
# temporary home so that no keyring of the user's is touched. The home gets an unencrypted
# default keyring, so that storing asks no prompt for a password (there is no display). $1 is
# the servers test program. Afterwards the password must be in no file of the home but that
# keyring's.
set -eu
tests="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/keyrings"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n' \
    >"$XDG_DATA_HOME/keyrings/login.keyring"
printf 'login' >"$XDG_DATA_HOME/keyrings/default"
unset DISPLAY
printf '' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
MORIV_KEYRING_STEP=store "$tests" --gtest_filter='Keyring.*'
MORIV_KEYRING_STEP=read "$tests" --gtest_filter='Keyring.*'
grep -q "pass word" "$XDG_DATA_HOME/keyrings/login.keyring"
if grep -rl --exclude-dir=keyrings "pass word" "$home" >/dev/null 2>&1; then
    echo "the password is in a file outside the keyring" >&2
    exit 1
fi
