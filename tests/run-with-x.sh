#!/usr/bin/env bash
# Runs a command against a private Xvfb server, with a notification area (trayer) when given
# --tray, a window manager (openbox) when given --wm, a screen of the given size (default
# 1280x1024), and when given --a11y a private D-Bus session with the desktop's accessibility bus
# and Qt's bridge to it turned on; and stops them all afterwards.
# Usage: run-with-x.sh [--tray] [--wm] [--a11y] [--screen WIDTHxHEIGHT] COMMAND [ARGUMENTS...]
set -euo pipefail

tray=0
wm=0
a11y=0
screen=1280x1024
while true; do
    case "${1:-}" in
        --tray) tray=1; shift ;;
        --wm) wm=1; shift ;;
        --a11y) a11y=1; shift ;;
        --screen) screen=$2; shift 2 ;;
        *) break ;;
    esac
done

workdir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number on descriptor 3.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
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

if [ "$wm" = 1 ]; then
    openbox >"$workdir/openbox.log" 2>&1 &
    pids+=($!)
    # Windows mapped before the window manager runs would not be framed: wait until it has
    # named its check window, which it does once it manages the screen.
    for _ in $(seq 200); do
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
        [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q Openbox && break
        sleep 0.05
    done
fi

if [ "$a11y" = 1 ]; then
    # A session bus of our own, not the desktop's: its address and process from dbus-launch.
    eval "$(dbus-launch --sh-syntax)"
    pids+=("$DBUS_SESSION_BUS_PID")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/at-spi.log" 2>&1 &
    pids+=($!)
    # The launcher names itself on the session bus once the accessibility bus is up.
    for _ in $(seq 200); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.05
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
fi

status=0
"$@" || status=$?
if [ "$status" != 0 ] && [ "$wm" = 1 ]; then
    echo "openbox said:" >&2
    cat "$workdir/openbox.log" >&2
fi
exit "$status"
