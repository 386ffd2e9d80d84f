#!/usr/bin/env bash
# Builds the parser fuzz target with clang (libFuzzer, ASan, UBSan) and runs it for a bounded
# number of runs over the committed seeds and the lines of the sentence tests.
# Usage: run-fuzz.sh <repository> <build folder> <runs>
# Exit 77 (skipped) when clang++ is not installed; non-zero on a build failure or a finding,
# whose reproducer is left in <build folder>/artifacts/.
set -euo pipefail
src=$1
out=$2
runs=$3

if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ not found: parser fuzz target skipped"
    exit 77
fi
mkdir -p "$out"
make --no-print-directory -s -f "$src/tests/fuzz/fuzz.mk" SRC="$src" OUT="$out" -j"$(nproc)"

# Seeds: the committed corpus and every sentence literal of the sentence tests, one a file.
seeds="$out/test-seeds"
work="$out/work-corpus"
rm -rf "$seeds" "$work"
mkdir -p "$seeds" "$work" "$out/artifacts"
n=0
grep -ohE '"[$!][A-Z]{1,5}[^"]*"' "$src"/tests/sentence/*.cpp | sed -e 's/^"//' -e 's/"$//' -e 's/\\r\\n$//' |
    sort -u | while IFS= read -r line; do
        n=$((n + 1))
        printf '%s\r\n' "$line" >"$seeds/line-$n"
    done

"$out/fuzz_parser" -runs="$runs" -max_len=2048 -timeout=10 -print_final_stats=1 \
    -dict="$src/tests/fuzz/sentence.dict" -artifact_prefix="$out/artifacts/" \
    "$work" "$src/tests/fuzz/corpus" "$seeds"
