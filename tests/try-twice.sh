#!/usr/bin/env bash
# Runs a command, and once more if it fails: for the tests that hear a screen reader, whose timing
# a busy machine can upset (a key delivered twice when the screen reader answers late). A fault of
# the program fails both runs.
# Usage: try-twice.sh COMMAND [ARGUMENTS...]
"$@" && exit 0
echo "try-twice.sh: failed once; running it again" >&2
exec "$@"
