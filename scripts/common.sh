# Shared by the scripts in this folder; sourced, not run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The library alone; the README lists these for an install without the tests.
LIBRARY_PACKAGES=(g++ cmake ninja-build pkg-config libpugixml-dev libtinyxml-dev libjsoncpp-dev libspdlog-dev
                  libavformat-dev libavcodec-dev libavutil-dev libasio-dev libhttp-parser-dev)
BUILD_PACKAGES=("${LIBRARY_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev)
# ffprobe and xmllint read the library's output back, independently of it; Python calls it through ctypes.
TEST_PACKAGES=(ffmpeg libxml2-utils python3)
LINT_PACKAGES=(clang-format clang-tidy doxygen)
FUZZ_PACKAGES=(clang libclang-rt-dev)
# Compiles the public headers as an application's compiler does, with Clang's documentation warnings too.
INSTALL_CHECK_PACKAGES=(clang)

# Installs those of the given Debian packages that are missing.
need() {
    local missing=() package as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    quietly "${as_root[@]}" apt-get update
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Runs a command, and shows its output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { echo "$output" >&2; return 1; }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    need "${BUILD_PACKAGES[@]}"
    echo "Building in build/$preset"
    quietly cmake --preset "$preset"
    quietly cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
