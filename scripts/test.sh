#!/usr/bin/env bash
# Installs what is missing, builds KORVIX with every test and runs them all: once in the ordinary
# test build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
for preset in test asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
