#!/usr/bin/env bash
# Runs one test executable inside its own temporary folder, which is also its HOME,
# so that no test reads or writes the source tree or the user's files.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/portal-test.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
export HOME="$dir"
export XDG_CONFIG_HOME="$dir/.config"
export XDG_DATA_HOME="$dir/.local/share"
export XDG_RUNTIME_DIR="$dir/.runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Sanitizer defaults: stop at the first error; report leaks of our own code only.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$@"
