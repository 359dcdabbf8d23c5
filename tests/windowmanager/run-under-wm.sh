#!/bin/bash
# Runs a command on an X server of its own (Xvfb) with a window manager (openbox); both are ended
# when the command ends, fails or runs out of time. Fails when Xvfb or openbox is missing.
# Usage: run-under-wm.sh SECONDS COMMAND [ARGUMENT...]
set -u
limit=$1
shift
for tool in Xvfb openbox xprop timeout; do
    if ! command -v "$tool" >/dev/null; then
        echo "run-under-wm: $tool is missing (Debian packages xvfb, openbox, x11-utils)" >&2
        exit 2
    fi
done
work=$(mktemp -d)
xvfb_pid=
wm_pid=
finish() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT

# Xvfb tries display numbers until one binds and writes the one it took once it is ready.
exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {fd}>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
display=$(tr -d '[:space:]' <"$work/display")
if [ -z "$display" ]; then
    echo "run-under-wm: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 3
fi
export DISPLAY=":$display"

# openbox with its own settings folder, so that no one's own configuration changes the frames, and
# its own cache folder, where it writes its log.
mkdir -p "$work/config" "$work/cache"
XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "run-under-wm: openbox did not start" >&2
    cat "$work/openbox.log" >&2
    exit 4
fi

export QT_QPA_PLATFORM=xcb
timeout --kill-after=5 "$limit" "$@"
