# Shared by the README's commands: the Debian packages the project builds with, installed when
# missing (as root directly, otherwise through sudo, otherwise by printing the command).

KIV_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache
    libbenchmark-dev clang libclang-rt-14-dev clang-format
    fonts-dejavu-core doxygen
    sip-tools python3-sipbuild python3-pyqtbuild python3-pytest python3-dev
)
# What each Qt's build needs besides (Qt's SQLite driver serves the record-table tests), with
# the PyQt its Python module is built for.
KIV_PACKAGES_QT5=(
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5sql5-sqlite
    pyqt5-dev python3-pyqt5 python3-pyqt5.qtsql
)
KIV_PACKAGES_QT6=(
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libqt6opengl6-dev libqt6sql6-sqlite
    pyqt6-dev python3-pyqt6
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

kiv_jobs() {
    nproc 2>/dev/null || echo 2
}
