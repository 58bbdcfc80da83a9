#!/usr/bin/env bash
# Runs the README's two set-up commands on a machine that has nothing but Debian 12: bootstraps
# a minimal bookworm (debootstrap --variant=minbase) into a temporary folder, copies a clean
# clone of the current commit into it, runs scripts/gallery.sh and then scripts/test.sh there as
# root, and prints how long each took. Whatever it mounted and made is unmounted and removed
# when it ends, also when interrupted.
#
# Needs root and a network that reaches a Debian mirror (KIV_DEBIAN_MIRROR, by default
# deb.debian.org); it downloads about a gigabyte and needs some 8 GB of disk below TMPDIR
# (default /var/tmp). Uncommitted changes are not part of the run. Not run by CI.
#
# Usage: scripts/fresh-debian.sh [gallery|test]...   (both when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/common.sh

if [ "$(id -u)" -ne 0 ]; then
    echo "scripts/fresh-debian.sh needs root (it bootstraps and mounts a Debian system)." >&2
    exit 1
fi
commands=("$@")
[ ${#commands[@]} -gt 0 ] || commands=(gallery test)
for command in "${commands[@]}"; do
    case "$command" in
        gallery | test) ;;
        *)
            echo "Unknown command '$command': give gallery, test or both." >&2
            exit 2
            ;;
    esac
done
kiv_ensure_packages debootstrap git
mirror=${KIV_DEBIAN_MIRROR:-http://deb.debian.org/debian}
commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain)" ]; then
    echo "Note: uncommitted changes are left out; the run uses commit $commit."
fi

work=$(realpath "$(mktemp -d "${TMPDIR:-/var/tmp}/kiv-fresh-debian.XXXXXX")")
target="$work/debian"
mounts=()

# Ends every process that runs inside the new system, unmounts what was mounted there (the
# last mount first) and removes the folder; it never follows a mount out of the folder.
cleanup() {
    local status=$? pid i
    trap - EXIT INT TERM HUP
    set +e
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$target" ] && kill -KILL "${pid#/proc/}" 2>/dev/null
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -R "${mounts[i]}" 2>/dev/null || umount -R -l "${mounts[i]}"
    done
    # debootstrap mounts proc and sys itself while it installs; an interrupted run leaves them.
    for i in "$target/proc" "$target/sys"; do
        mountpoint -q "$i" && umount -R -l "$i"
    done
    if findmnt -rn -o TARGET | grep -q "^$work"; then
        echo "Something is still mounted below $work; it is left for you to remove." >&2
        status=1
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# mount_in <folder in the new system> <mount arguments>...
mount_in() {
    local where="$target$1"
    shift
    mkdir -p "$where"
    mount "$@" "$where"
    mounts+=("$where")
}

echo "==== Bootstrapping a minimal Debian 12 into $target"
start=$(date +%s)
debootstrap --variant=minbase bookworm "$target" "$mirror"
cat >"$target/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://security.debian.org/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$target/etc/resolv.conf"
echo "-- bootstrapped in $(($(date +%s) - start)) s"

mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --rbind /dev
mount --make-rslave "$target/dev"
mount_in /dev/shm -t tmpfs tmpfs
mount_in /run -t tmpfs tmpfs
mount_in /tmp -t tmpfs tmpfs

git clone --quiet --no-local --no-hardlinks "$root" "$target/root/kivCommonWidgets"
git -C "$target/root/kivCommonWidgets" checkout --quiet --detach "$commit"

# run_in <script>: runs a script of the clone in the new system as a fresh root login would.
run_in() {
    chroot "$target" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/kivCommonWidgets && $1"
}

results=()
failed=0
for command in "${commands[@]}"; do
    echo "==== ./scripts/$command.sh on the fresh system (commit $commit)"
    start=$(date +%s)
    # In the background, so that a signal reaches the trap at once instead of after the run.
    run_in "./scripts/$command.sh" &
    if wait "$!"; then
        outcome=passed
    else
        outcome=FAILED
        failed=1
    fi
    results+=("./scripts/$command.sh: $outcome in $(($(date +%s) - start)) s")
done

echo
echo "==== Fresh Debian 12, commit $commit"
printf '%s\n' "${results[@]}"
exit "$failed"
