#!/usr/bin/env bash
# Configures and builds one preset, all of it or only the targets named after it:
#   scripts/build.sh dev|release|asan [TARGET]...
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
shift || true
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" ${1:+--target "$@"}
