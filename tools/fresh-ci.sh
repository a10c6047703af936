#!/usr/bin/env bash
# Runs the whole CI (`CI=true bash .ci/run`) as a new machine meets it: in a fresh Debian 12
# root (debootstrap --variant=minbase with ca-certificates, git, make and sudo, nothing else),
# on a clone of one branch with a copy of the shared documents beside it as ../shared, on two
# cores with an empty compiler cache. Then, in the same root, installs the Debian package the
# run made as a user does, checks that the desktop finds it, removes it and checks that nothing
# of it stays, and starts the tarball's program from a folder elsewhere. Prints each phase's
# time, the test phases' ctest summaries and each check's outcome; exits non-zero when the run
# or a check failed. Not part of CI: it needs root, debootstrap, Debian's mirror and about an
# hour.
#   tools/fresh-ci.sh [BRANCH [WORK]]
# BRANCH (default main) is cloned from this checkout's repository; WORK (default
# /var/tmp/moriv-fresh-ci) holds the debootstrapped base (made once, then copied for every run,
# so that no run sees what an earlier one installed), the run's root and its log (ci.log).
# The environment may set MORIV_FRESH_CORES (the cores, default the last two of the machine),
# MORIV_SHARED (the shared documents, default ../shared beside the checkout, else
# /work/shared) and MORIV_DEBIAN_MIRROR.
set -euo pipefail
# The whole script is one function, read in full before it starts: bash reads a script as it
# runs it, and an edit of this file during an hour's run would otherwise change what is left.
main() {
    cd "$(dirname "$0")/.."
    branch=${1:-main}
    work=${2:-/var/tmp/moriv-fresh-ci}
    mirror=${MORIV_DEBIAN_MIRROR:-http://deb.debian.org/debian}
    last=$(($(nproc --all) - 1))
    cores=${MORIV_FRESH_CORES:-$((last - 1)),$last}
    shared=${MORIV_SHARED:-}
    if [ -z "$shared" ]; then
        shared=$(cd .. && pwd)/shared
        [ -d "$shared" ] || shared=/work/shared
    fi
    repo=$(git rev-parse --path-format=absolute --git-common-dir)
    if [ "$(id -u)" -ne 0 ]; then
        echo "fresh-ci: debootstrap, mount and chroot need root" >&2
        exit 1
    fi
    for tool in debootstrap chroot taskset; do
        command -v "$tool" > /dev/null || { echo "fresh-ci: needs $tool" >&2; exit 1; }
    done
    [ -d "$shared" ] || { echo "fresh-ci: no shared documents at $shared (MORIV_SHARED)" >&2; exit 1; }
    git rev-parse --verify -q "$branch^{commit}" > /dev/null \
        || { echo "fresh-ci: no branch $branch" >&2; exit 1; }

    mkdir -p "$work"
    base=$work/base
    if [ ! -x "$base/usr/bin/git" ]; then
        rm -rf "$base"
        debootstrap --variant=minbase --include=ca-certificates,git,make,sudo bookworm "$base" \
            "$mirror"
    fi
    root=$work/root
    log=$work/ci.log
    mounts=()
    unmount() {
        local i
        for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
            umount -R "${mounts[i]}" 2> /dev/null || umount -lR "${mounts[i]}" 2> /dev/null || true
        done
        mounts=()
    }
    trap unmount EXIT
    # A root left mounted by a run that was killed is unmounted before it is replaced.
    for m in tmp dev/shm dev sys proc; do
        mountpoint -q "$root/$m" 2> /dev/null && umount -lR "$root/$m"
    done
    # Never a removal through a mount that is still there (the host's /dev, /sys).
    if awk -v r="$root/" 'index($2 "/", r) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
        echo "fresh-ci: $root still has mounts; unmount them first" >&2
        exit 1
    fi
    rm -rf "$root"
    cp -a "$base" "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # What Debian's installer writes and debootstrap leaves out: the loopback names.
    [ -f "$root/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' \
        > "$root/etc/hosts"
    # CI's layout: the clone with the shared documents beside it.
    git clone -q --branch "$branch" "$repo" "$root/work/moriv"
    cp -a "$shared" "$root/work/shared"

    mount -t proc proc "$root/proc" && mounts+=("$root/proc")
    mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys" && mounts+=("$root/sys")
    # The host's devices and terminals (/dev/pts, which script needs), with a shared memory of the
    # root's own.
    mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounts+=("$root/dev")
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm" && mounts+=("$root/dev/shm")
    mount -t tmpfs -o mode=1777 tmp "$root/tmp" && mounts+=("$root/tmp")

    # A clean environment, as a new machine's login gives: no compiler cache, no settings of the
    # machine that runs this.
    in_root() {
        chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 TERM=dumb \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            DEBIAN_FRONTEND=noninteractive "$@"
    }

    echo "fresh-ci: $branch ($(git rev-parse --short "$branch")) in $root on cores $cores; log $log"
    set +e
    in_root taskset -c "$cores" sh -c 'cd /work/moriv && CI=true bash .ci/run' > "$log" 2>&1
    ci=$?
    set -e
    echo "fresh-ci: CI exited $ci"
    sed -n '/^=== phase times/,$p' "$log"
    echo "fresh-ci: the ctest summary of each phase that ran tests:"
    # Up to the run's closing table, whose last line repeats a phase's summary.
    awk '/^=== phase times/{exit} /^=== [a-z-]+: /{phase=$2}
        /^[0-9]+% tests passed/{print "  " phase " " $0}' "$log"
    grep -E '^=== [a-z-]+: FAILED' "$log" || true

    # The package, installed where it was made.
    checks=0
    check() {
        local what=$1
        shift
        if "$@"; then
            echo "fresh-ci: ok   $what"
        else
            echo "fresh-ci: FAIL $what"
            checks=$((checks + 1))
        fi
    }
    deb=$(cd "$root/work/moriv" && ls build/package/moriv_*_amd64.deb 2> /dev/null | head -1)
    tarball=$(cd "$root/work/moriv" && ls build/package/moriv-*-linux-x86_64.tar.gz 2> /dev/null | head -1)
    if [ -z "$deb" ] || [ -z "$tarball" ]; then
        echo "fresh-ci: FAIL the run made no package and tarball"
        exit 1
    fi
    version=$(dpkg-deb --field "$root/work/moriv/$deb" Version)
    package_checks() {
        cd /work/moriv
        apt-get install -y -qq "./$deb" > /tmp/install.log 2>&1 \
            || { cat /tmp/install.log; echo "apt install ./$deb failed"; return 1; }
        echo "installed: $(dpkg-query -W -f='${Package} ${Version} ${Status}' moriv)"
        dpkg -L moriv > /tmp/moriv.files
        echo "moriv --version: $(cd / && moriv --version 2>&1)"
        [ "$(cd / && moriv --version 2>&1)" = "Moriv.AI $1" ] || echo "FAULT --version"
        local entry id
        entry=$(grep -E '^/usr/share/applications/[^/]+\.desktop$' /tmp/moriv.files | head -1)
        id=$(basename "$entry" .desktop)
        echo "desktop entry: $entry"
        [ -n "$entry" ] && [ -f "$entry" ] || echo "FAULT no desktop entry in /usr/share/applications"
        grep -q "^Exec=moriv" "$entry" && [ -x "$(command -v moriv)" ] \
            || echo "FAULT the entry's Exec is not the installed program"
        grep -q "^Icon=$id$" "$entry" || echo "FAULT the entry names another icon"
        local icons
        icons=$(grep -E "^/usr/share/icons/hicolor/[^/]+/apps/$id\.(png|svg)$" /tmp/moriv.files)
        echo "icons: $(tr '\n' ' ' <<< "$icons")"
        grep -q "/scalable/apps/$id.svg" <<< "$icons" && grep -q "/256x256/apps/$id.png" <<< "$icons" \
            || echo "FAULT no scalable and 256x256 icon in hicolor"
        local default
        default=$(xdg-mime query default application/x-go-sgf 2>&1)
        echo "xdg-mime query default application/x-go-sgf: $default"
        [ "$default" = "$id.desktop" ] || echo "FAULT the desktop opens SGF files with another program"
        echo "desktop-file-validate: $(desktop-file-validate "$entry" 2>&1 && echo valid)"
        apt-get remove -y -qq moriv > /tmp/remove.log 2>&1 \
            || { cat /tmp/remove.log; echo "FAULT apt remove moriv failed"; }
        echo "after apt remove: $(dpkg-query -W -f='${Status}' moriv 2>&1)"
        dpkg-query -W -f='${Status}' moriv 2> /dev/null | grep -q 'config-files' \
            && echo "FAULT configuration files of moriv stay"
        local left=0 f
        while read -r f; do
            # Its files, and the folders of its own (named after it), which no other package
            # shares.
            if [ -f "$f" ] || [ -L "$f" ] || { [ -d "$f" ] && [[ "$f" == *moriv* ]]; }; then
                echo "FAULT left behind: $f"
                left=$((left + 1))
            fi
        done < /tmp/moriv.files
        echo "files of the package left after apt remove: $left of $(wc -l < /tmp/moriv.files) paths"
        xdg-mime query default application/x-go-sgf 2> /dev/null | grep -q "$id" \
            && echo "FAULT the desktop still names $id for SGF files"
        # The tarball, unpacked in a folder of its own, started from elsewhere.
        rm -rf /opt/elsewhere && mkdir -p /opt/elsewhere
        tar xzf "$2" -C /opt/elsewhere
        local program
        program=$(ls -d /opt/elsewhere/moriv-*/moriv)
        echo "tarball $program --version: $(cd / && "$program" --version 2>&1)"
        [ "$(cd / && "$program" --version 2>&1)" = "Moriv.AI $1" ] || echo "FAULT tarball --version"
        return 0
    }
    out=$(in_root deb="$deb" bash -c "$(declare -f package_checks); package_checks '$version' '$tarball'" 2>&1)
    echo "$out" | sed 's/^/fresh-ci: package: /'
    check "the package installs, runs, is found by the desktop and removes cleanly" \
        test -z "$(grep -E '^FAULT|failed$' <<< "$out")"
    [ "$ci" -eq 0 ] && [ "$checks" -eq 0 ]
}
main "$@"
