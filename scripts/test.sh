#!/usr/bin/env bash
# Builds kivCommonWidgets and runs every check:
#  1. the sources follow .clang-format;
#  2. the library, tests, benchmarks and gallery build with warnings as errors, and the test
#     suite passes on the offscreen platform;
#  3. the API documentation builds with doxygen without warnings;
#  4. the installed package is found by tests/consumer (through CMake and through pkg-config),
#     which builds and runs, and the Designer plugin is installed below the prefix;
#  5. the test suite passes again under AddressSanitizer and UndefinedBehaviorSanitizer;
#  6. each fuzz target runs for FUZZ_SECONDS (default 60) under AddressSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/common.sh
kiv_ensure_packages "${KIV_PACKAGES[@]}"

jobs=$(kiv_jobs)
fuzz_seconds=${FUZZ_SECONDS:-60}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
step() { printf '\n==== %s\n' "$*"; }

step "Code format"
mapfile -t sources < <(find include src autotests benchmarks fuzz examples tests resources \
    designer -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
clang-format --dry-run --Werror "${sources[@]}"

step "Build and test"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_INSTALL_PREFIX="$root/build/stage"
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

step "API documentation"
cmake --build build/ci --target docs

step "Installed package"
rm -rf build/stage build/consumer
cmake --install build/ci
cmake -S tests/consumer -B build/consumer -G Ninja -DCMAKE_PREFIX_PATH="$root/build/stage"
cmake --build build/consumer
LD_LIBRARY_PATH="$root/build/stage/lib:${LD_LIBRARY_PATH:-}" build/consumer/kivConsumer
# The same program built through pkg-config instead of CMake.
export PKG_CONFIG_PATH="$root/build/stage/lib/pkgconfig"
pkg-config --exists --print-errors 'kivCommonWidgets = 1.0.0'
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC tests/consumer/main.cpp -o build/consumer/kivConsumerPkgConfig \
    $(pkg-config --cflags --libs kivCommonWidgets)
LD_LIBRARY_PATH="$root/build/stage/lib:${LD_LIBRARY_PATH:-}" build/consumer/kivConsumerPkgConfig
# The Designer plugin lies in Qt's designer folder below the prefix and finds the library there.
plugin=$(find build/stage -path '*/plugins/designer/libkivCommonWidgetsDesigner.so')
[ -n "$plugin" ] || { echo "The Designer plugin is not installed below the prefix." >&2; exit 1; }
ldd "$plugin" | grep -q "libkivCommonWidgets.so.1 => $root/build/stage/"

step "Sanitizers (address, undefined)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIV_WARNINGS_AS_ERRORS=ON \
    -DKIV_SANITIZE=address,undefined -DKIV_BUILD_BENCHMARKS=OFF
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

step "Fuzzing (${fuzz_seconds}s per target)"
if command -v clang++ >/dev/null 2>&1 && compgen -G "fuzz/fuzz_*.cpp" >/dev/null; then
    CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKIV_BUILD_FUZZERS=ON -DKIV_BUILD_TESTS=OFF -DKIV_BUILD_BENCHMARKS=OFF \
        -DKIV_BUILD_GALLERY=OFF
    cmake --build build/fuzz -j "$jobs"
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
    for source in fuzz/fuzz_*.cpp; do
        target=$(basename "$source" .cpp)
        corpus=$(mktemp -d)
        seeds="fuzz/corpus/${target#fuzz_}"
        [ -d "$seeds" ] && cp -r "$seeds/." "$corpus/"
        echo "-- $target"
        "build/fuzz/fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=20 \
            -rss_limit_mb=4096 -print_final_stats=1 "$corpus"
        rm -rf "$corpus"
    done
else
    echo "no clang or no fuzz targets; skipped"
fi

step "All checks passed"
