#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer in build/test and runs every
# test headless. Installs what is missing first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
portal_ensure_deps

# Every picture the README embeds is a file committed under docs/screenshots/.
readme_ok=1
while IFS= read -r image; do
    case "$image" in
        docs/screenshots/*) [ -f "$image" ] || { echo "README.md: missing picture $image" >&2; readme_ok=0; } ;;
        *) echo "README.md: picture $image is not under docs/screenshots/" >&2; readme_ok=0 ;;
    esac
done < <(grep -oE '!\[[^]]*\]\([^)]+\)|<img [^>]*src="[^"]+"' README.md | sed -E 's/^!\[[^]]*\]\(([^) ]+).*/\1/; s/^<img .*src="([^"]+)".*/\1/')
[ "$readme_ok" -eq 1 ] || exit 1

jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPORTAL_SANITIZE=ON -DPORTAL_BUILD_TESTS=ON
cmake --build build/test -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export TZ="${TZ:-UTC}"
cd build/test
ctest --output-on-failure -j"$jobs" "$@"
