# Sourced by run.sh and test.sh: installs the Debian packages the build needs, only when
# one is missing. As root it runs apt-get; otherwise it prints the one command to run.
PORTAL_DEB_PACKAGES=(
    cmake g++ make
    qtbase5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools
    libbenchmark-dev clang libclang-rt-14-dev
    # an X server for the end-to-end test, and real glyphs for its screenshots
    xvfb xauth fonts-dejavu-core fonts-liberation2
)

portal_missing_packages() {
    local pkg missing=()
    for pkg in "${PORTAL_DEB_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    echo "${missing[@]}"
}

portal_ensure_deps() {
    local missing
    missing=$(portal_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: $missing" >&2
        echo "Install them with: sudo apt-get update && sudo apt-get install -y $missing" >&2
        return 1
    fi
    echo "Installing: $missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}
