#!/usr/bin/env bash
# Renders every gallery page offscreen for the README: docs/screenshots/<page>.png, the same on
# a screen scaled to 200 % (<page>@2x.png, twice the pixels) and in a dark theme
# (<page>-dark.png).
# Usage: scripts/screenshots.sh [build directory with the gallery, default build/gallery]
set -euo pipefail
cd "$(dirname "$0")/.."
gallery="${1:-build/gallery}/examples/gallery/kivGallery"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
mkdir -p docs/screenshots
"$gallery" --list-pages 2>/dev/null | while IFS= read -r page; do
    file="docs/screenshots/$(echo "$page" | tr 'A-Z ' 'a-z-')"
    "$gallery" --page "$page" --screenshot "$file.png" 2>/dev/null
    "$gallery" --page "$page" --scale 2 --screenshot "$file@2x.png" 2>/dev/null
    "$gallery" --page "$page" --dark --screenshot "$file-dark.png" 2>/dev/null
    echo "$file.png $file@2x.png $file-dark.png"
done
