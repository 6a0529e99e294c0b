#!/usr/bin/env bash
# The house rules on includes: a layer sees only the layers below it, and only the engine sees the platform.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(engine sdk framework services template game)
platform='SDL|GL/|GLES|EGL/|bt[A-Z]|[Bb]ullet|LinearMath|sqlite3'
broken=0

forbid() { # RULE PATTERN PATH...
    local found
    found=$(grep -rnsE "^\s*#\s*include\s*[<\"]($2)" "${@:3}") || [[ -n $found ]] || return 0
    printf '%s:\n%s\n' "$1" "$found" >&2
    broken=1
}

for ((i = 0; i < ${#layers[@]} - 1; i++)); do
    above=$(IFS='|' && echo "${layers[*]:i+1}")
    forbid "${layers[i]} includes a layer above it" "($above)/" "${layers[i]}"
done
forbid "Only the engine includes SDL, GL, Bullet or SQLite" "$platform" "${layers[@]:1}" main.cpp
forbid "Includes start at src/" '\.\./' .
exit $broken
