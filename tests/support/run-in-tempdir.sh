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
"$@"
