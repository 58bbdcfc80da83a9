#!/usr/bin/env bash
# Builds and launches the gallery against Qt 6. Without a display it runs offscreen and writes a
# screenshot (gallery.png, or the file given with --screenshot). Other arguments go to the
# gallery.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
kiv_ensure_packages "${KIV_PACKAGES[@]}" "${KIV_PACKAGES_QT6[@]}"

cmake -S . -B build/gallery -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_QT_MAJOR_VERSION=6 \
    -DKIV_BUILD_TESTS=OFF -DKIV_BUILD_BENCHMARKS=OFF
cmake --build build/gallery -j "$(kiv_jobs)" --target kivGallery

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/gallery/examples/gallery/kivGallery "$@"
fi
args=("$@")
case " $* " in
    *" --screenshot "*) ;;
    *) args+=(--screenshot gallery.png) ;;
esac
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
QT_QPA_PLATFORM=offscreen build/gallery/examples/gallery/kivGallery "${args[@]}"
echo "No display: wrote the screenshot offscreen (${args[*]})."
