#!/usr/bin/env bash
# Runs a command against a private Xvfb server, with a notification area (trayer) when given
# --tray, and stops both afterwards.
# Usage: run-with-x.sh [--tray] COMMAND [ARGUMENTS...]
set -euo pipefail

tray=0
if [ "${1:-}" = "--tray" ]; then
    tray=1
    shift
fi

workdir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number on descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    sleep 0.05
done
if [ ! -s "$workdir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$workdir/display")"

if [ "$tray" = 1 ]; then
    trayer --edge top --align right --widthtype pixel --width 120 --height 24 >"$workdir/trayer.log" 2>&1 &
    pids+=($!)
fi

"$@"
