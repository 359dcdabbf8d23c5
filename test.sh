#!/usr/bin/env bash
# Installs what Kestrune needs, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/install-deps.sh"
. "$root/scripts/build-env.sh"
"$root/scripts/configure.sh" "$root/build"
cmake --build "$root/build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
