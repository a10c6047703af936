#!/usr/bin/env bash
# Writes "@source <hash>" and "@by machine" above every message of the shipped translations,
# the hash being that of the English message as it stands now. Run it once after bringing the
# translations up to date with English; the catalogue test then checks every hash.
#   scripts/stamp-translations.sh [build folder] [tag ...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
shift || true
cmake --build "$build" --target moriv_stamp_translations
ASAN_OPTIONS=detect_leaks=0 "$build/app/moriv_stamp_translations" app/assets/locales "$@"
