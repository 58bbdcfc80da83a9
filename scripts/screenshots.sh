#!/usr/bin/env bash
# Renders every gallery page offscreen into docs/screenshots/<page>.png for the README.
# Usage: scripts/screenshots.sh [build directory with the gallery, default build/gallery]
set -euo pipefail
cd "$(dirname "$0")/.."
gallery="${1:-build/gallery}/examples/gallery/kivGallery"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
mkdir -p docs/screenshots
"$gallery" --list-pages 2>/dev/null | while IFS= read -r page; do
    file="docs/screenshots/$(echo "$page" | tr 'A-Z ' 'a-z-').png"
    "$gallery" --page "$page" --screenshot "$file" 2>/dev/null
    echo "$file"
done
