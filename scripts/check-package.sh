#!/usr/bin/env bash
# Checks what `make package` wrote into FOLDER (default build/package), the way a user and the
# desktop meet it, and exits non-zero naming each fault:
#   the Debian package: its control fields (a Depends computed from the programs' libraries),
#     its files (the program, the thumbnailer, the desktop entry, the icons, the metadata, the
#     MIME types, the licences), its desktop entry by desktop-file-validate and its metadata by
#     appstreamcli;
#   the tarball: one top folder moriv-<version> holding the program with moriv.desktop beside
#     it, a MANIFEST naming exactly the files of the archive, the thumbnailer, the icons, the
#     README and the licences; and its program, run from where it was unpacked, says its
#     version.
#   scripts/check-package.sh [FOLDER]
set -uo pipefail
folder=${1:-build/package}
faults=0
fault() {
    echo "check-package: $*" >&2
    faults=$((faults + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

debs=("$folder"/moriv_*_amd64.deb)
tarballs=("$folder"/moriv-*-linux-x86_64.tar.gz)
[ -f "${debs[0]}" ] || { echo "check-package: no moriv_<version>_amd64.deb in $folder" >&2; exit 1; }
[ -f "${tarballs[0]}" ] || { echo "check-package: no moriv-<version>-linux-x86_64.tar.gz in $folder" >&2; exit 1; }
deb=${debs[0]}
tarball=${tarballs[0]}
version=$(basename "$deb" | sed -E 's/^moriv_(.*)_amd64\.deb$/\1/')

# The Debian package.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = moriv ] || fault "$deb: Package is not moriv"
[ "$(field Version)" = "$version" ] || fault "$deb: Version is not $version"
[ "$(field Architecture)" = amd64 ] || fault "$deb: Architecture is not amd64"
depends=$(field Depends)
for library in libc6 libstdc++6 libglfw3 libcurl4 libarchive13; do
    tr ',' '\n' <<< "$depends" | awk '{print $1}' | grep -qxF "$library" || fault "$deb: Depends names no $library: '$depends'"
done
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in usr/bin/moriv usr/bin/moriv-thumbnailer usr/share/mime/packages/moriv.xml \
    usr/share/thumbnailers/moriv.thumbnailer usr/share/doc/moriv/copyright \
    usr/share/doc/moriv/libraries.txt; do
    grep -qx "./$path" <<< "$contents" || fault "$deb: no /$path"
done
entry=$(grep -E '^\./usr/share/applications/[^/]+\.desktop$' <<< "$contents")
[ "$(wc -l <<< "$entry")" = 1 ] && [ -n "$entry" ] || fault "$deb: not one desktop entry: $entry"
id=$(basename "$entry" .desktop)
for path in "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "usr/share/icons/hicolor/16x16/apps/$id.png" "usr/share/icons/hicolor/256x256/apps/$id.png" \
    "usr/share/icons/hicolor/512x512/apps/$id.png"; do
    grep -qx "./$path" <<< "$contents" || fault "$deb: no /$path"
done
dpkg-deb -x "$deb" "$work/deb"
desktop-file-validate "$work/deb/usr/share/applications/$id.desktop" || fault "$id.desktop is not valid"
appstreamcli validate --no-net "$work/deb/usr/share/metainfo/$id.metainfo.xml" > "$work/appstream" \
    || { cat "$work/appstream" >&2; fault "$id.metainfo.xml is not valid"; }
grep -q "^Icon=$id$" "$work/deb/usr/share/applications/$id.desktop" \
    || fault "$id.desktop does not name the icon $id"

# The tarball.
top="moriv-$version"
listing=$(tar tzf "$tarball") || fault "$tarball cannot be read"
tops=$(sed -E 's#/.*##' <<< "$listing" | sort -u)
[ "$tops" = "$top" ] || fault "$tarball: top folders are not $top alone: $tops"
mkdir -p "$work/unpacked"
tar xzf "$tarball" -C "$work/unpacked"
here="$work/unpacked/$top"
for f in moriv moriv-thumbnailer; do
    [ -x "$here/$f" ] || fault "$tarball: no runnable $top/$f"
done
for f in moriv.desktop MANIFEST README.md copyright libraries.txt moriv.thumbnailer moriv.xml \
    "$id.metainfo.xml" "icons/hicolor/scalable/apps/$id.svg" "icons/hicolor/256x256/apps/$id.png"; do
    [ -f "$here/$f" ] || fault "$tarball: no $top/$f"
done
files=$(cd "$here" && find . -type f -o -type l | sed 's#^\./##' | LC_ALL=C sort)
manifest=$(LC_ALL=C sort "$here/MANIFEST" 2>/dev/null)
[ "$files" = "$manifest" ] || fault "$tarball: MANIFEST differs from the files: $(diff <(echo "$files") <(echo "$manifest") | tr '\n' ' ')"
said=$(cd / && "$here/moriv" --version 2>&1)
[ "$said" = "Moriv.AI $version" ] || fault "$top/moriv --version said: $said"

if [ "$faults" -ne 0 ]; then
    echo "check-package: $faults fault(s) in $folder" >&2
    exit 1
fi
echo "check-package: $(basename "$deb") and $(basename "$tarball") as they should be"
