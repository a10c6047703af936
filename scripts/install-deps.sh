#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need, then checks that
# every outside command a CI phase, a Makefile target, the package check or a test runs is
# there (a fresh Debian has few of them), and stops naming those that are not.
# Idempotent: when everything is present it prints nothing and returns at once.
set -euo pipefail

PACKAGES=(
    # toolchain
    g++ cmake ninja-build pkg-config make git ccache mold
    clang lld libclang-rt-14-dev clang-format clang-tidy
    # llvm-symbolizer, which the sanitizers run to name the file and line of each frame of a
    # report (without it a report is addresses alone)
    llvm
    # user interface
    libimgui-dev libstb-dev libglfw3-dev libgl-dev libgl1-mesa-dri libfreetype-dev
    libx11-dev libxss-dev x11-utils
    fonts-noto-core fonts-noto-mono fonts-noto-cjk
    # formatting, logging, JSON
    libfmt-dev libspdlog-dev nlohmann-json3-dev
    # networking, crypto
    libcurl4-openssl-dev libssl-dev libcpp-httplib-dev libasio-dev
    # text, charsets, locales
    libicu-dev libuchardet-dev
    # archives and compression
    zlib1g-dev liblzma-dev libarchive-dev
    # drawing, dates, HTML, secrets
    libcairo2-dev libhowardhinnant-date-dev tzdata libgumbo-dev libsecret-1-dev
    # tests and benchmarks; busy loops for the runs under load (scripts/under-load.sh)
    libgtest-dev libgmock-dev libbenchmark-dev stress
    # display and input for end-to-end tests
    xvfb xauth xdotool x11-apps imagemagick xclip
    # what the tests and the benchmarks' scripts look up in the running system (pgrep, ps)
    procps
    # the desktop's file dialogs: GLib's D-Bus client, and a session bus with the portal for
    # the end-to-end tests
    libglib2.0-dev dbus xdg-desktop-portal xdg-desktop-portal-gtk
    # the thumbnailer's tests build a MIME database of their own
    shared-mime-info
    # the package: the Debian package's build (dpkg-shlibdeps, fakeroot), the checks of the
    # desktop entry and the metadata, the desktop's default-program lookup of the install
    # test, and a fresh Debian root to install the package into (tools/debian-install.sh)
    dpkg-dev fakeroot file desktop-file-utils appstream xdg-utils debootstrap
    # a real Secret Service for the stored-login tests (under dbus-run-session)
    gnome-keyring
    # screen readers: the accessibility toolkit and its AT-SPI bridge; the accessibility bus
    # and a real AT-SPI client (Debian's Python) for the screen-reader test
    libatk1.0-dev libatk-bridge2.0-dev at-spi2-core python3-pyatspi
    # the desktop's screen reader and a window manager that gives the window the focus, for
    # the test that hears what Orca says; its speech server with a voice, which tells Orca as
    # each text is said (its say-all reads on only so)
    orca openbox speech-dispatcher speech-dispatcher-espeak-ng
)

# Each outside command something runs, with the package that brings it: the build's tools;
# cpack's Debian step (file and dpkg-shlibdeps for the Depends, which reads with objdump);
# scripts/check-package.sh and the install test; the end-to-end tests and their virtual
# display (on_xvfb.sh), window tools, session buses, keyring and screen reader; the benchmarks'
# scripts and scripts/under-load.sh; the tidy scripts; tools/debian-install.sh and
# tools/fresh-ci.sh. The tests that need one of the desktop's tools skip naming it where it is
# missing, but CI means them to run: a machine without one is not ready for CI.
COMMANDS=(
    "g++ g++" "gcc gcc" "cmake cmake" "ctest cmake" "cpack cmake" "ninja ninja-build"
    "pkg-config pkg-config" "make make" "git git" "ccache ccache" "mold mold"
    "clang clang" "clang++ clang" "ld.lld lld" "clang-format clang-format"
    "clang-tidy clang-tidy" "llvm-symbolizer llvm" "python3 python3"
    "file file" "dpkg-deb dpkg" "dpkg-shlibdeps dpkg-dev" "objdump binutils"
    "fakeroot fakeroot" "tar tar" "gzip gzip" "xz xz-utils" "sha256sum coreutils"
    "desktop-file-validate desktop-file-utils" "update-desktop-database desktop-file-utils"
    "appstreamcli appstream" "update-mime-database shared-mime-info" "xdg-mime xdg-utils"
    "Xvfb xvfb" "xauth xauth" "mcookie util-linux" "xdotool xdotool" "xwininfo x11-utils"
    "xprop x11-utils" "xclip xclip" "import imagemagick" "pgrep procps" "ps procps"
    "timeout coreutils" "setsid util-linux" "taskset util-linux" "script bsdutils"
    "dbus-daemon dbus" "dbus-send dbus" "dbus-run-session dbus"
    "gnome-keyring-daemon gnome-keyring" "orca orca" "openbox openbox"
    "speech-dispatcher speech-dispatcher"
    "stress stress" "awk mawk" "getconf libc-bin" "seq coreutils" "diff diffutils"
    "find findutils" "xargs findutils" "debootstrap debootstrap" "chroot coreutils"
)
# Files (Speech Dispatcher's voice module among them) and modules of Debian's own Python (the
# screen-reader test's client runs under /usr/bin/python3, whatever python3 comes first on
# PATH) the tests look for where no command names them.
FILES=("/usr/libexec/at-spi-bus-launcher at-spi2-core" "/usr/bin/python3 python3"
    "/usr/lib/speech-dispatcher-modules/sd_espeak-ng speech-dispatcher-espeak-ng")
PYTHON_MODULES=("pyatspi python3-pyatspi" "gi python3-gi")

# Names "what (package)" for each command, file or module that is not there.
absent() {
    local entry what package
    for entry in "${COMMANDS[@]}"; do
        read -r what package <<< "$entry"
        command -v "$what" > /dev/null 2>&1 || echo "$what ($package)"
    done
    for entry in "${FILES[@]}"; do
        read -r what package <<< "$entry"
        [ -e "$what" ] || echo "$what ($package)"
    done
    [ -x /usr/bin/python3 ] || return 0
    local names=()
    for entry in "${PYTHON_MODULES[@]}"; do
        read -r what package <<< "$entry"
        names+=("$what")
    done
    # One start of Python for all of them; only when one fails, each alone to name it.
    /usr/bin/python3 -c "import $(IFS=,; echo "${names[*]}")" > /dev/null 2>&1 && return 0
    for entry in "${PYTHON_MODULES[@]}"; do
        read -r what package <<< "$entry"
        /usr/bin/python3 -c "import $what" > /dev/null 2>&1 \
            || echo "module $what of /usr/bin/python3 ($package)"
    done
}

check_commands() {
    local gone
    gone=$(absent)
    if [ -n "$gone" ]; then
        echo "install-deps: these are still missing after the install:" >&2
        sed 's/^/  /' <<< "$gone" >&2
        exit 1
    fi
}

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    check_commands
    exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    SUDO=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
check_commands
