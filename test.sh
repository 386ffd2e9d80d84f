#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer in build/test and runs every
# test headless. Installs what is missing first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
portal_ensure_deps

jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPORTAL_SANITIZE=ON -DPORTAL_BUILD_TESTS=ON
cmake --build build/test -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export TZ="${TZ:-UTC}"
cd build/test
ctest --output-on-failure -j"$jobs" "$@"
