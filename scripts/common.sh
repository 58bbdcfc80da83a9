# Shared by the README's commands: the Debian packages the project builds with, installed when
# missing (as root directly, otherwise through sudo, otherwise by printing the command).

KIV_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache
    libbenchmark-dev clang libclang-rt-14-dev clang-format
    fonts-dejavu-core doxygen abigail-tools xz-utils
    sip-tools python3-sipbuild python3-pyqtbuild python3-pytest python3-dev python3-mypy
    xvfb dbus at-spi2-core python3-pyatspi
)
# What each Qt's build needs besides (Qt's SQLite driver serves the record-table tests, Qt's own
# translations the gallery's German run), with the PyQt its Python module is built for.
KIV_PACKAGES_QT5=(
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5sql5-sqlite
    pyqt5-dev python3-pyqt5 python3-pyqt5.qtsql qttranslations5-l10n
)
KIV_PACKAGES_QT6=(
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libqt6opengl6-dev libqt6sql6-sqlite
    pyqt6-dev python3-pyqt6 qt6-translations-l10n
)

kiv_ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if [[ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != *"install ok installed"* ]]; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
    elif command -v sudo >/dev/null 2>&1; then
        sudo apt-get update -qq
        sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
    else
        echo "Please run as root: apt-get update && ${cmd[*]}" >&2
        exit 1
    fi
}

# kiv_package_closure <package>...: the packages given and everything they pull in (without
# recommends or suggests), one name a line, sorted.
kiv_package_closure() {
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances "$@" | grep -v '^[[:space:]]' | sed 's/:.*//' | sort -u
}

# kiv_check_build_packages <build dir> <closure file>: fails when the configure of <build dir>
# used a CMake package configuration or a program of the system that comes from no package of
# <closure file> (what kiv_package_closure printed for the lists), naming the package to add.
# Such a build works only on a machine where earlier work happened to install that package.
kiv_check_build_packages() {
    local cache="$1/CMakeCache.txt" closure="$2"
    local entry name value file owners owner ok missing=()
    [ -f "$cache" ] || { echo "No CMake cache in $1." >&2; return 1; }
    [ -s "$closure" ] || { echo "No package list to check $1 against ($closure)." >&2; return 1; }
    while IFS= read -r entry; do
        name=${entry%%:*}
        value=${entry#*=}
        case "$value" in /usr/local/*) continue ;; /usr/* | /bin/* | /lib/*) ;; *) continue ;; esac
        if [[ "$name" == *_DIR ]]; then
            # A package configuration folder holds <Name>Config.cmake or <name>-config.cmake.
            local package=${name%_DIR} lower
            lower=$(tr '[:upper:]' '[:lower:]' <<<"$package")
            file=
            for candidate in "$value/${package}Config.cmake" "$value/${lower}-config.cmake"; do
                [ -f "$candidate" ] && { file=$candidate; break; }
            done
            [ -n "$file" ] || continue
        else
            file=$(realpath -e "$value" 2>/dev/null) || continue
        fi
        # dpkg knows some files by their path before /usr was merged.
        owners=$(dpkg-query -S "$file" 2>/dev/null || dpkg-query -S "${file#/usr}" 2>/dev/null) ||
            owners=
        owners=${owners%%: /*}
        ok=
        for owner in ${owners//,/ }; do
            grep -qxF "${owner%%:*}" "$closure" && { ok=1; break; }
        done
        [ -n "$ok" ] && continue
        if [ -z "$owners" ]; then
            missing+=("$name=$value comes from no Debian package")
        else
            missing+=("$name=$value comes from $(sed "s/:[^ ,]*//g" <<<"$owners"): add it to scripts/common.sh")
        fi
    done < <(grep -E '^[A-Za-z0-9_.+-]+(_DIR:PATH|_EXECUTABLE:FILEPATH)=|^(CMAKE_CXX_COMPILER|CMAKE_MAKE_PROGRAM|KIV_CCACHE):FILEPATH=' "$cache")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "The configure of $1 used what the package lists do not install:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    return 1
}

kiv_jobs() {
    nproc 2>/dev/null || echo 2
}
