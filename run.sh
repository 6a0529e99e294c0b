#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages.sh"
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    ln -sf build/release/compile_commands.json .
    cmake --build --preset release --target drivlo
)
exec "$root/build/release/bin/drivlo" "$@"
