#!/usr/bin/env bash
# Installs what is missing, builds Zolvane and starts it in the folder of its bundled files.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target zolvane-convert
cd data
exec ../build/release/cli/zolvane-convert "$@"
