#!/usr/bin/env bash
# Installs what is missing, checks the house rules, and runs every test under each preset given (default: both).
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh
tools/format.sh --check
tools/check_layers.sh

(($#)) || set -- release sanitize
for preset in "$@"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
ln -sf "build/$1/compile_commands.json" .
