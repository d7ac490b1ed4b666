# Shared by ./play, ./run-tests and ./run-benchmarks, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local package missing=() as_root=()
    for package in build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev \
        libsdl2-mixer-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-wqy-microhei; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET
build() {
    install_missing_packages
    [ -f "$root/build/$1/Makefile" ] || cmake -S "$root" --preset "$1"
    cmake --build "$root/build/$1" --target "$2" --parallel "${EMBERFOLD_JOBS:-$(nproc)}" -- --no-print-directory
}
