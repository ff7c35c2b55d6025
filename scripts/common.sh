# Shared by scripts/run and scripts/test: installs missing Debian packages and builds a preset.
# Source it; it changes into the repository's top folder.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# What building and running the program needs: Qt's translation tools build its languages into
# it, and Qt's own translations speak them in its standard dialogs; Qt SVG writes the board as a
# drawing.
RUN_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev
              qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-liberation2)
# What the tests and benchmarks need on top: an X server with a notification area and a window
# manager, and XTest to send it input as a user would, for the desktop tests; the accessibility
# bus, and the Orca screen reader with speech-dispatcher to hear what it says; Google Benchmark
# for the micro-benchmarks.
TEST_PACKAGES=(libbenchmark-dev xvfb xauth trayer openbox x11-utils x11-xserver-utils libxtst-dev desktop-file-utils
               appstream dpkg-dev at-spi2-core dbus-x11 python3-pyatspi xdotool orca speech-dispatcher)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the given packages that are not installed yet; does nothing when all are.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds one preset of CMakePresets.json: every target, or the ones named after it.
build_preset() {
    local preset=$1
    shift
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
