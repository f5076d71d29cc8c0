#!/usr/bin/env bash
# Installs what is missing, builds Zolvane and starts its window in the folder of its bundled files.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target zolvane
cd data
exec ../build/release/window/zolvane
