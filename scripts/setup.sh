#!/usr/bin/env bash
# Installs the Debian packages that KORVIX needs and the machine lacks.
#   scripts/setup.sh          what building and playing need
#   scripts/setup.sh --test   and what the tests and the benchmarks need too
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev fonts-kouzan-mouhitsu fonts-dejavu-core)
if [ "${1:-}" = --test ]; then
    # A real X server with a window manager, and pointer and key driving, for the end-to-end
    # tests (python3-xlib takes the screenshots); the Windows resource compiler for the resource
    # script's test.
    packages+=(xvfb openbox xdotool python3 python3-xlib binutils-mingw-w64-i686 libbenchmark-dev)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
