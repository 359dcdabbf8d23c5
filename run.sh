#!/usr/bin/env bash
# Installs what Kestrune needs, builds it and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/install-deps.sh"
. "$root/scripts/build-env.sh"
"$root/scripts/configure.sh" "$root/build"
cmake --build "$root/build" --parallel "$(nproc)"
exec "$root/build/bin/Kestrune" "$@"
