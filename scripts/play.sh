#!/usr/bin/env bash
# Installs what is missing, builds KORVIX and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default
cmake --build --preset default
exec build/default/src/korvix/KORVIX
