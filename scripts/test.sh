#!/usr/bin/env bash
# Builds kivCommonWidgets against Qt 6 and against Qt 5 and runs every check:
#  1. the sources follow .clang-format;
#  2. for each Qt: the library, tests, benchmarks and gallery build with warnings as errors, and
#     the test suite passes on the offscreen platform;
#  3. each build's exported ABI matches its baseline in abi/ (scripts/abi.sh, abidiff), and the
#     API documentation builds with doxygen without warnings;
#  4. both builds install into one prefix; each installed package is found by
#     packagechecks/consumer (through CMake and through pkg-config), which builds and runs, and
#     by packagechecks/v1names, a host written against version 1's names; each Designer plugin lies
#     in its Qt's designer folder below the prefix; a project that mixes the two Qt majors is
#     refused with the packages' own message; the two installs share no file outside share/doc,
#     and both Python modules import from the prefix;
#  5. for each Qt packagechecks/consumer builds the library as a subproject (FetchContent),
#     which builds only the library and leaves the host's cache alone, and runs;
#  6. Qt 6 builds with each of the tests, benchmarks, gallery, Designer plugin and Python module
#     left out on its own;
#  7. for each Qt the test suite passes again under AddressSanitizer and
#     UndefinedBehaviorSanitizer (Qt 6 only on a machine with 2 cores or fewer; KIV_SANITIZE_QT
#     sets the list);
#  8. each fuzz target runs for FUZZ_SECONDS (default 60) under AddressSanitizer (Qt 6; clang++
#     is required).
# After every configure, each CMake package configuration and program it took from the system
# must come from a Debian package that the lists of scripts/common.sh install or pull in.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/common.sh
packages=("${KIV_PACKAGES[@]}" "${KIV_PACKAGES_QT6[@]}" "${KIV_PACKAGES_QT5[@]}")
kiv_ensure_packages "${packages[@]}"

jobs=$(kiv_jobs)
fuzz_seconds=${FUZZ_SECONDS:-60}
# The Qt 5 sanitizer pass is skipped on a 2-core machine, where it would take the command past
# 45 minutes; KIV_SANITIZE_QT="6 5" asks for it anyway.
default_sanitize_qt="6 5"
[ "$jobs" -le 2 ] && default_sanitize_qt="6"
sanitize_qt=${KIV_SANITIZE_QT:-$default_sanitize_qt}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
step() { printf '\n==== %s\n' "$*"; }
stage="$root/build/stage"
# ccache (which the build uses when it is installed) keys objects by paths relative to the tree,
# not by build directory, so that the builds with one option off reuse the main builds' objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}

# Every configure below is checked against what the package lists bring, so that a build that
# works only thanks to a package installed by earlier work fails here, not on a fresh machine.
mkdir -p build
closure="$root/build/package-closure.txt"
kiv_package_closure "${packages[@]}" >"$closure"
# configure <build dir> <cmake arguments>...
configure() {
    local dir=$1
    shift
    cmake -B "$dir" "$@"
    kiv_check_build_packages "$dir" "$closure"
}

step "Code format"
mapfile -t sources < <(find include src autotests benchmarks fuzz examples packagechecks resources \
    designer -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
clang-format --dry-run --Werror "${sources[@]}"

for qt in 6 5; do
    step "Qt $qt: build and test"
    configure "build/ci-qt$qt" -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKIV_QT_MAJOR_VERSION="$qt" -DKIV_WARNINGS_AS_ERRORS=ON -DCMAKE_INSTALL_PREFIX="$stage"
    cmake --build "build/ci-qt$qt" -j "$jobs"
    ctest --test-dir "build/ci-qt$qt" --output-on-failure -j "$jobs"
done

step "Exported ABI against the baselines in abi/"
./scripts/abi.sh check build/ci-qt6 build/ci-qt5

step "API documentation"
cmake --build build/ci-qt6 --target docs

step "Installed packages (both builds in one prefix)"
rm -rf "$stage" build/consumer-* build/v1names-*
cmake --install build/ci-qt6
cmake --install build/ci-qt5
export PKG_CONFIG_PATH="$stage/lib/pkgconfig"
for package in kivCommonWidgets-qt6 kivCommonWidgets; do
    echo "-- $package"
    configure "build/consumer-$package" -S packagechecks/consumer -G Ninja \
        -DCMAKE_PREFIX_PATH="$stage" -DKIV_PACKAGE="$package"
    cmake --build "build/consumer-$package"
    LD_LIBRARY_PATH="$stage/lib:${LD_LIBRARY_PATH:-}" "build/consumer-$package/kivConsumer"
    # The same program built through pkg-config instead of CMake.
    pkg-config --exists --print-errors "$package = 2.0.0"
    # shellcheck disable=SC2046
    g++ -std=c++17 -fPIC packagechecks/consumer/main.cpp -o "build/consumer-$package/kivConsumerPkgConfig" \
        $(pkg-config --cflags --libs "$package")
    LD_LIBRARY_PATH="$stage/lib:${LD_LIBRARY_PATH:-}" \
        "build/consumer-$package/kivConsumerPkgConfig"    # A host written against version 1's names builds and runs against the installed package.
    configure "build/v1names-$package" -S packagechecks/v1names -G Ninja \
        -DCMAKE_PREFIX_PATH="$stage" -DKIV_PACKAGE="$package"
    cmake --build "build/v1names-$package"
    LD_LIBRARY_PATH="$stage/lib:${LD_LIBRARY_PATH:-}" "build/v1names-$package/kivV1Names"
done
# Each Designer plugin lies in its Qt's designer folder below the prefix and finds its library.
for qt in 6 5; do
    library=libkivCommonWidgets.so.2
    [ "$qt" = 6 ] && library=libkivCommonWidgets-qt6.so.2
    plugin=$(find "$stage" -path "*/qt$qt/plugins/designer/libkivCommonWidgetsDesigner.so")
    [ -n "$plugin" ] || { echo "The Qt $qt Designer plugin is not installed." >&2; exit 1; }
    # Read ldd's whole answer first: grep -q stopping early would fail the pipe (pipefail).
    needed=$(ldd "$plugin")
    grep -q "$library => $stage/" <<<"$needed" ||
        { echo "The Qt $qt Designer plugin does not find $library below the prefix." >&2; exit 1; }
done
# A project may not mix the two builds, nor a build with the other Qt major.
for found in "kivCommonWidgets;kivCommonWidgets-qt6" "kivCommonWidgets-qt6;kivCommonWidgets" \
    "Qt6;kivCommonWidgets" "Qt5;kivCommonWidgets-qt6"; do
    rm -rf build/mixedqt
    if cmake -S packagechecks/mixedqt -B build/mixedqt -G Ninja -DCMAKE_PREFIX_PATH="$stage" \
        -DKIV_PACKAGES="$found" >build/mixedqt.log 2>&1; then
        echo "A project finding $found was not refused." >&2
        exit 1
    fi
    kiv_check_build_packages build/mixedqt "$closure"
    grep -q "cannot be used together\|but this project already uses" build/mixedqt.log ||
        { cat build/mixedqt.log >&2; echo "No clear refusal for $found." >&2; exit 1; }
    echo "-- refused: $found"
done

step "Both builds' files side by side (Python modules)"
# The two installs share no path but the documentation, and each build's Python module imports
# from the prefix that holds both.
shared=$(comm -12 <(sort build/ci-qt6/install_manifest.txt) \
    <(sort build/ci-qt5/install_manifest.txt) | { grep -vF "$stage/share/doc/" || true; })
if [ -n "$shared" ]; then
    printf 'The Qt 6 and Qt 5 installs share these paths:\n%s\n' "$shared" >&2
    exit 1
fi
PYTHONPATH="$stage/lib/python3/dist-packages" /usr/bin/python3 -c '
import sys
import kivcommonwidgets.qt6, kivcommonwidgets.qt5
for module in kivcommonwidgets.qt6, kivcommonwidgets.qt5:
    assert module.__file__.startswith(sys.argv[1] + "/"), module.__file__
    print("--", module.__name__, module.__file__)
' "$stage"

step "The library as a subproject (FetchContent in packagechecks/consumer)"
# Built within a host, only the library builds unless the host asks for more: none of the
# library's own programs or tests appear, the host's ctest lists only the host's own test, and
# the host's build type, compiler launcher, C++ standard and compile-commands switch stay as it
# set them (unset). Its install rules put the library and its package into the host's prefix.
for qt in 6 5; do
    host="build/subproject-qt$qt"
    rm -rf "$host"
    configure "$host" -S packagechecks/consumer -G Ninja -DKIV_SOURCE_DIR="$root" \
        -DKIV_QT_MAJOR_VERSION="$qt"
    cmake --build "$host" -j "$jobs"
    ctest --test-dir "$host" --output-on-failure
    tests=$(ctest --test-dir "$host" -N | sed -n 's/^ *Test *#[0-9]*: //p' | tr '\n' ' ')
    [ "$tests" = "kivConsumer " ] ||
        { echo "The host's ctest lists '$tests', not only kivConsumer." >&2; exit 1; }
    targets=$(cmake --build "$host" --target help | sed 's/: .*//; s|.*/||')
    own='^(tst_|bench_|fuzz_|kivGallery|kivCommonWidgetsDesigner$|kivcommonwidgets_python$'
    own+='|kiv_drawicons$|kiv_header_check|docs$|update-translations$|regenerate-icons$)'
    if extra=$(grep -E "$own" <<<"$targets"); then
        echo "The host builds the library's own targets: $(tr '\n' ' ' <<<"$extra")" >&2
        exit 1
    fi
    for variable in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER_LAUNCHER CMAKE_CXX_STANDARD \
        CMAKE_EXPORT_COMPILE_COMMANDS; do
        if grep -E "^$variable:[A-Z]+=.+" "$host/CMakeCache.txt"; then
            echo "The library set the host's $variable." >&2
            exit 1
        fi
    done
    commands=$(ninja -C "$host" -t commands kivConsumer)
    if grep -q ccache <<<"$commands"; then
        echo "The library compiles through ccache in a host that did not ask for it." >&2
        exit 1
    fi
    cmake --install "$host" --prefix "$root/$host/prefix" >/dev/null
    package=kivCommonWidgets
    [ "$qt" = 6 ] && package=kivCommonWidgets-qt6
    for file in "lib/lib$package.so.2" "include/$package/controls/colortoolbutton.h" \
        "lib/cmake/$package/${package}Config.cmake"; do
        [ -e "$host/prefix/$file" ] ||
            { echo "The host's install does not put $file into its prefix." >&2; exit 1; }
    done
    echo "-- Qt $qt: the host built only the library"
done

step "Qt 6: each optional part off on its own"
# Each configuration builds in a directory of its own; ccache brings the objects that do not
# change over from the Qt 6 build above. Nothing of the part left out may remain among the
# targets or the tests.
for option in TESTS BENCHMARKS GALLERY DESIGNER_PLUGIN PYTHON; do
    dir="build/without-${option,,}"
    case "$option" in
    TESTS) absent_targets='^tst_' absent_tests='.' ;;
    BENCHMARKS) absent_targets='^bench_' absent_tests='^bench_' ;;
    GALLERY) absent_targets='^(kivGallery|tst_gallery)' absent_tests='^tst_gallery|_scaled_dark$' ;;
    DESIGNER_PLUGIN) absent_targets='^(kivCommonWidgetsDesigner|tst_designer)'
        absent_tests='^tst_designer' ;;
    PYTHON) absent_targets='^kivcommonwidgets_python$' absent_tests='^python_' ;;
    esac
    echo "-- KIV_BUILD_$option=OFF"
    configure "$dir" -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_QT_MAJOR_VERSION=6 \
        -DKIV_WARNINGS_AS_ERRORS=ON "-DKIV_BUILD_$option=OFF" --log-level=WARNING
    cmake --build "$dir" -j "$jobs"
    targets=$(cmake --build "$dir" --target help | sed 's/: .*//; s|.*/||')
    tests=$(ctest --test-dir "$dir" -N | sed -n 's/^ *Test *#[0-9]*: //p')
    if found=$(grep -E "$absent_targets" <<<"$targets") ||
        found=$(grep -E "$absent_tests" <<<"$tests"); then
        echo "Built without KIV_BUILD_$option, these remain: $(tr '\n' ' ' <<<"$found")" >&2
        exit 1
    fi
    if [ "$option" = GALLERY ] && ! grep -qx tst_accessibility <<<"$tests"; then
        echo "Without the gallery, tst_accessibility is not built." >&2
        exit 1
    fi
done

for qt in $sanitize_qt; do
    step "Qt $qt: sanitizers (address, undefined)"
    configure "build/asan-qt$qt" -S . -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DKIV_QT_MAJOR_VERSION="$qt" -DKIV_WARNINGS_AS_ERRORS=ON \
        -DKIV_SANITIZE=address,undefined -DKIV_BUILD_BENCHMARKS=OFF
    cmake --build "build/asan-qt$qt" -j "$jobs"
    ctest --test-dir "build/asan-qt$qt" --output-on-failure -j "$jobs"
done

step "Fuzzing (${fuzz_seconds}s per target)"
command -v clang++ >/dev/null 2>&1 ||
    { echo "The fuzz targets need clang++ (Debian package clang)." >&2; exit 1; }
if compgen -G "fuzz/fuzz_*.cpp" >/dev/null; then
    CXX=clang++ configure build/fuzz -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKIV_QT_MAJOR_VERSION=6 -DKIV_BUILD_FUZZERS=ON -DKIV_BUILD_TESTS=OFF \
        -DKIV_BUILD_BENCHMARKS=OFF -DKIV_BUILD_GALLERY=OFF -DKIV_BUILD_DESIGNER_PLUGIN=OFF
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
    echo "no fuzz targets; skipped"
fi

step "All checks passed"
