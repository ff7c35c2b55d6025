#!/usr/bin/env bash
# Runs a command and checks its exit code and what it printed (standard output and error together)
# against an extended regular expression, which must match one line.
# Usage: check-exit.sh CODE REGEX COMMAND [ARGUMENT...]
expected=$1 pattern=$2
shift 2
output=$("$@" 2>&1)
code=$?
printf '%s\n' "$output"
if [ "$code" -ne "$expected" ]; then
    echo "exit code $code, not $expected" >&2
    exit 1
fi
if ! grep -Eq -- "$pattern" <<<"$output"; then
    echo "no line matches: $pattern" >&2
    exit 1
fi
