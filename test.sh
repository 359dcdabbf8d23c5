#!/usr/bin/env bash
# Installs what Kestrune needs, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/install-deps.sh"
. "$root/scripts/build-env.sh"
"$root/scripts/configure.sh" "$root/build"
cmake --build "$root/build" --parallel "$(nproc)"
# The tests run on a temporary folder and a home of their own; anything they leave behind fails the run.
"$root/scripts/run-tests.sh" "$root/build" --output-on-failure --parallel "$(nproc)" "$@"
