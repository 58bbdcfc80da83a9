#!/usr/bin/env bash
# The exported ABI of each Qt's build against the baseline kept in abi/.
#
#   scripts/abi.sh check <build dir>...   compare each build's library with its baseline
#   scripts/abi.sh update <build dir>...  write the baselines from the builds (an intended change)
#
# A baseline is the library's ABI as abidw reads it from the debug information (RelWithDebInfo),
# limited to the types of the public headers, compressed; beside it a plain list of the exported
# symbols shows in a review what changed. Any difference fails the check: an added function is
# an update of the baseline, and a change that breaks compatibility also needs a new SOVERSION,
# which the check asks for when the soname stayed the same.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:?usage: $0 check|update <build dir>...}
shift

# abidw's view of a library: no build paths, so that it reads the same from any checkout.
abi_of() {
    abidw --no-show-locs --no-comp-dir-path --no-corpus-path --drop-private-types \
        --headers-dir "$root/include" "$1"
}
symbols_of() {
    nm -D --defined-only --extern-only "$1" | awk '{print $3}' | c++filt | LC_ALL=C sort -u
}
soname_of() {
    sed -n "1s/.* soname='\([^']*\)'.*/\1/p" "$1"
}

status=0
for dir in "$@"; do
    # The development link names the library this build made (older ones may lie beside it).
    link=$(find "$dir/src" -maxdepth 1 -name 'libkivCommonWidgets*.so' | head -n 1)
    [ -n "$link" ] || { echo "No library built in $dir." >&2; exit 1; }
    library=$(readlink -f "$link")
    name=$(basename "$library" | sed 's/\.so\..*//')
    baseline="$root/abi/$name.abi.xz"
    current=$(mktemp)
    old=$(mktemp)
    trap 'rm -f "$current" "$old"' EXIT
    abi_of "$library" >"$current"
    case $mode in
    update)
        xz -9 -c "$current" >"$baseline"
        symbols_of "$library" >"$root/abi/$name.symbols"
        echo "-- $name: baseline written ($(soname_of "$current"))"
        ;;
    check)
        [ -f "$baseline" ] || { echo "No ABI baseline $baseline: run scripts/abi.sh update." >&2; exit 1; }
        xz -d -c "$baseline" >"$old"
        set +e
        abidiff --no-added-syms "$old" "$current" >"$dir/abidiff.txt" 2>&1
        code=$?
        abidiff "$old" "$current" >>"$dir/abidiff.txt" 2>&1
        all=$?
        set -e
        if [ "$all" -eq 0 ] && diff -u "$root/abi/$name.symbols" <(symbols_of "$library") \
            >"$dir/symbols.diff"; then
            echo "-- $name: ABI as in the baseline"
            continue
        fi
        cat "$dir/abidiff.txt" "$dir/symbols.diff" >&2
        if [ $((code & 8)) -ne 0 ] && [ "$(soname_of "$old")" = "$(soname_of "$current")" ]; then
            echo "$name breaks its ABI under the same soname $(soname_of "$current"):" \
                "raise SOVERSION, or keep the ABI." >&2
        else
            echo "$name's ABI differs from abi/$name.abi.xz: if the change is intended," \
                "run scripts/abi.sh update $dir and commit the baseline." >&2
        fi
        status=1
        ;;
    *)
        echo "usage: $0 check|update <build dir>..." >&2
        exit 2
        ;;
    esac
    rm -f "$current" "$old"
done
exit $status
