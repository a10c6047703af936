#!/usr/bin/env bash
# Takes the README's and the AppStream metadata's two pictures from the program's own screenshot
# run (`moriv --screenshots`, on a virtual display): docs/screenshots/main.png, a game under
# review, and docs/screenshots/count.png, the Count window on a finished game. The metadata
# names them at the project's site, where the docs folder is published.
#   tools/docs-screenshots.sh [PROGRAM]   (default build/release/app/moriv; make run builds it)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/app/moriv}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh app/tests/e2e/on_xvfb.sh 1280x1024x24 "$program" --screenshots "$work/shots" \
    --data-dir "$work/data"
mkdir -p docs/screenshots
cp "$work/shots/main.png" docs/screenshots/main.png
cp "$work/shots/score.png" docs/screenshots/count.png
echo "docs-screenshots: docs/screenshots/main.png and count.png taken"
