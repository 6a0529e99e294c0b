#!/usr/bin/env bash
# Runs clang-tidy over the sources whose paths match the given patterns (default: all). Needs a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
exec run-clang-tidy-19 -quiet -p build/release -source-filter '.*/(src|tests|tools)/(?!.*cmake_pch).*\.cpp' "$@"
