#!/usr/bin/env bash
# Runs CTest in a build folder ($1; the rest goes to ctest) on a temporary folder and a home of
# its own, both empty. Whatever the tests leave in either (a temporary folder not removed,
# settings written outside a test's own world) is listed and fails the run.
set -euo pipefail
build=${1:?build folder}
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp" "$scratch/home"
# As /tmp is: the tests that step down to an ordinary user reach their files through it.
chmod 755 "$scratch"
chmod 1777 "$scratch/tmp"
status=0
(
    cd "$build"
    unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
    TMPDIR="$scratch/tmp" HOME="$scratch/home" QT_QPA_PLATFORM=offscreen ctest "$@"
) || status=$?
left=$(cd "$scratch" && find tmp home -mindepth 1 | sort)
if [ -n "$left" ]; then
    echo "The tests left these behind in their temporary folder (tmp) or home (home):" >&2
    echo "$left" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
