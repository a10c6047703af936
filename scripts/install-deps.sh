#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Idempotent: when everything is present it prints nothing and returns at once.
set -euo pipefail

PACKAGES=(
    # toolchain
    g++ cmake ninja-build pkg-config make git ccache mold
    clang lld libclang-rt-14-dev clang-format clang-tidy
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
    # the desktop's file dialogs: GLib's D-Bus client, and a session bus with the portal for
    # the end-to-end tests
    libglib2.0-dev dbus xdg-desktop-portal xdg-desktop-portal-gtk
    # the thumbnailer's tests build a MIME database of their own
    shared-mime-info
    # the package: the Debian package's build (dpkg-shlibdeps, fakeroot), the checks of the
    # desktop entry and the metadata, the desktop's default-program lookup of the install
    # test, and a fresh Debian root to install the package into (tools/debian-install.sh)
    dpkg-dev fakeroot desktop-file-utils appstream xdg-utils debootstrap
    # a real Secret Service for the stored-login tests (under dbus-run-session)
    gnome-keyring
    # screen readers: the accessibility toolkit and its AT-SPI bridge; the accessibility bus
    # and a real AT-SPI client (Debian's Python) for the screen-reader test
    libatk1.0-dev libatk-bridge2.0-dev at-spi2-core python3-pyatspi
    # the desktop's screen reader and a window manager that gives the window the focus, for
    # the test that hears what Orca says
    orca openbox
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    SUDO=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
