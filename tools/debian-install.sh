#!/usr/bin/env bash
# Installs the Debian package that `make package` wrote into a fresh Debian 12 root, as a user
# of a new machine installs it (`apt install ./moriv_<version>_amd64.deb`: apt brings in every
# package its Depends names), then runs `moriv --version` there. Not part of CI: it downloads
# a Debian base system (about 100 MB) and the program's libraries from Debian's mirror.
#   tools/debian-install.sh [PACKAGE [ROOT]]
# PACKAGE defaults to build/package/moriv_*_amd64.deb, ROOT to build/debian-12-root (made once
# by debootstrap, then reused: each run installs into a copy of the fresh root, so that an
# earlier install never hides a missing dependency). Needs root, debootstrap and the network;
# MORIV_DEBIAN_MIRROR names another mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls build/package/moriv_*_amd64.deb 2>/dev/null | head -1)}
base=${2:-build/debian-12-root}
mirror=${MORIV_DEBIAN_MIRROR:-http://deb.debian.org/debian}
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    echo "debian-install: no package; run make package first" >&2
    exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "debian-install: debootstrap and chroot need root" >&2
    exit 1
fi
if [ ! -x "$base/usr/bin/apt-get" ]; then
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror"
fi
root="$base.try"
rm -rf "$root"
cp -a "$base" "$root"
# The chroot's own name server list, and its /proc for dpkg's scripts; both go with the copy.
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT
cp "$deb" "$root/tmp/"
name=$(basename "$deb")
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    sh -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends ./tmp/$name"
said=$(chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin moriv --version)
echo "debian-install: moriv --version in a fresh Debian 12 said: $said"
[ "$said" = "Moriv.AI $(dpkg-deb --field "$deb" Version)" ]
