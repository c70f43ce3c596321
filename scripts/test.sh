#!/usr/bin/env bash
# Sets up the machine, builds the development preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh dev
ctest --preset dev
