#!/usr/bin/env bash
# Builds a release build in build/release and starts the program. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
portal_ensure_deps

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPORTAL_BUILD_TESTS=OFF -DPORTAL_BUILD_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target velta-configurator
exec build/release/app/velta-configurator "$@"
