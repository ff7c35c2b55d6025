#!/usr/bin/env bash
# Runs a command against a private Xvfb server, with a notification area (trayer) when given
# --tray, a window manager (openbox) when given --wm, a screen of the given size (default
# 1280x1024), and when given --a11y a private D-Bus session with the desktop's accessibility bus
# and Qt's bridge to it turned on; when given --orca as well, the Orca screen reader, whose speech
# is written to the file that TARNWICK_SPEECH names, a line an utterance ("SECONDS|TEXT"); and
# stops them all afterwards.
# Usage: run-with-x.sh [--tray] [--wm] [--a11y [--orca]] [--screen WIDTHxHEIGHT] COMMAND [ARGUMENTS...]
set -euo pipefail

tray=0
wm=0
a11y=0
orca=0
screen=1280x1024
while true; do
    case "${1:-}" in
        --tray) tray=1; shift ;;
        --wm) wm=1; shift ;;
        --a11y) a11y=1; shift ;;
        --orca) orca=1; shift ;;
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
# The program keeps its settings in a folder of this run's own: the user's are neither read nor
# written.
export XDG_CONFIG_HOME="$workdir/config"
mkdir -p "$XDG_CONFIG_HOME"
# The tests read the program's English texts, whatever the machine's language.
export LANG=C.UTF-8 LANGUAGE= LC_ALL=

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
    # Windows mapped before the window manager runs would not be framed: wait until it has
    # named its check window, which it does once it manages the screen. On a loaded machine it
    # now and then fails to open a display that has only just come up, and ends: it is started
    # again.
    for _ in 1 2 3 4 5; do
        openbox >"$workdir/openbox.log" 2>&1 &
        wm_pid=$!
        managing=0
        for _ in $(seq 200); do
            check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
            if [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q Openbox; then
                managing=1
                break
            fi
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.05
        done
        [ "$managing" = 1 ] && break
        kill "$wm_pid" 2>/dev/null
        sleep 0.2
    done
    pids+=("$wm_pid")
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

if [ "$orca" = 1 ]; then
    # A home of our own, so that neither the user's Orca settings nor speech settings are read
    # or written; speech goes through speech-dispatcher's generic module to a file, not a sound
    # card, each utterance a line with the time it was spoken.
    export HOME="$workdir/home" XDG_CONFIG_HOME="$workdir/home/.config" XDG_DATA_HOME="$workdir/home/.local/share"
    export XDG_CACHE_HOME="$workdir/home/.cache" XDG_RUNTIME_DIR="$workdir/run"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR" "$workdir/speechd-log"
    chmod 700 "$XDG_RUNTIME_DIR"
    export TARNWICK_SPEECH="$workdir/spoken.txt"
    : >"$TARNWICK_SPEECH"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<'EOF'
GenericExecuteSynth "printf '%s|%s\\n' \"$(date +%s.%N)\" \'$DATA\' >> SPEECH_FILE"
GenericCmdDependency "printf"
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
GenericLanguage "en" "english" "utf-8"
GenericStripPunctChars ""
EOF
    sed -i "s|SPEECH_FILE|$TARNWICK_SPEECH|" "$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "$workdir/speechd-log"
EOF
    # Waits for TEXT to be spoken, running COMMAND (if given) before each look; else shows LOG.
    wait_to_hear() {  # TEXT LOG [COMMAND...]
        local text=$1 log=$2
        shift 2
        for _ in $(seq 150); do
            if [ $# -gt 0 ]; then "$@" >/dev/null 2>&1 || true; fi
            grep -q "$text" "$TARNWICK_SPEECH" && return 0
            sleep 0.2
        done
        echo "\"$text\" was never spoken:" >&2
        cat "$log" >&2
        exit 1
    }
    speech-dispatcher --run-single -t 0 >"$workdir/speechd.log" 2>&1 &
    pids+=($!)
    wait_to_hear "speech check" "$workdir/speechd.log" spd-say -w "speech check"
    : >"$TARNWICK_SPEECH"
    /usr/bin/python3 /usr/bin/orca >"$workdir/orca.log" 2>&1 &
    pids+=($!)
    wait_to_hear "Screen reader on" "$workdir/orca.log"
fi

status=0
"$@" || status=$?
if [ "$status" != 0 ] && [ "$wm" = 1 ]; then
    echo "openbox said:" >&2
    cat "$workdir/openbox.log" >&2
fi
exit "$status"
