#!/usr/bin/env bash
# bench/compare.sh REV [ROUNDS]
#
# Builds the benchmarks of revision REV and of the working tree (Release, no tests), then runs
# both alternately, pinned to one core, ROUNDS times (default 5), and prints each figure's
# median for both and their ratio. Absolute times on a shared machine drift by more than the
# differences measured, so only ratios from one alternating run mean anything.
#
# REV is checked out with `git archive` into build/compare/<rev>/src beside the working tree
# (no worktree is registered). Benchmark sources that REV lacks are copied into it from the
# working tree, so that a new benchmark measures the old code too. The device road's cost
# over the parser's comes from bench_device_road alone, which runs the parser beside the road
# in short repetitions interleaved at random: the ratio of their medians and that of their best
# repetitions, each the median over the rounds.
#
# Environment: BENCH_CPU (core to pin to, default 3), BENCH_JOBS (build jobs, default 4),
# BENCH_PARSER_ARGS (extra arguments of bench_parser and bench_device_road),
# BENCH_LIST (the benchmarks compared; default the per-call ones below: bench_program_idle
# measures a whole running program over seconds and needs the window of its own revision).
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 REV [ROUNDS]" >&2
    exit 2
fi
REV_NAME=$1
ROUNDS=${2:-5}
CPU=${BENCH_CPU:-3}
JOBS=${BENCH_JOBS:-4}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
REV=$(git -C "$ROOT" rev-parse --short "$REV_NAME^{commit}")
BASE_DIR=$ROOT/build/compare/$REV
OLD_SRC=$BASE_DIR/src
OLD_BUILD=$BASE_DIR/build
NEW_BUILD=$ROOT/build/compare/working
RESULTS=$(mktemp -d)
trap 'rm -rf "$RESULTS"' EXIT

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-/work} CCACHE_DIR=${CCACHE_DIR:-/work/.ccache} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
LAUNCHER=()
if command -v ccache >/dev/null; then
    LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ ! -f "$OLD_SRC/CMakeLists.txt" ]; then
    mkdir -p "$OLD_SRC"
    git -C "$ROOT" archive "$REV" | tar -x -C "$OLD_SRC"
fi
read -r -a BENCHES <<<"${BENCH_LIST:-bench_parser bench_device_road bench_target_pass}"
# What REV lacks comes from the working tree, fresh on every run.
copy_if_missing() {  # working-tree file under bench/
    local name=bench/$(basename "$1")
    git -C "$ROOT" cat-file -e "$REV:$name" 2>/dev/null || cp "$1" "$OLD_SRC/$name"
}
for source in "$ROOT"/bench/*.h; do
    copy_if_missing "$source"
done
for bench in "${BENCHES[@]}"; do
    copy_if_missing "$ROOT/bench/$bench.cpp"
done

build() {  # source dir, build dir
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DPORTAL_BUILD_TESTS=OFF "${LAUNCHER[@]}" >/dev/null
    cmake --build "$2" -j"$JOBS" --target "${BENCHES[@]}" >/dev/null
}
echo "building $REV in $OLD_BUILD and the working tree in $NEW_BUILD ..." >&2
build "$OLD_SRC" "$OLD_BUILD"
build "$ROOT" "$NEW_BUILD"

median() {  # name, file
    awk -v n="$1" '$1 == n { print $2 }' "$2" | sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "-"; exit }
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One run of every benchmark of one build; figures appended as "name value" lines.
run_once() {  # build dir, output file
    local dir=$1/bench out=$2 round reps
    round=$(mktemp -p "$RESULTS")
    for bench in "${BENCHES[@]}"; do
        case $bench in
        bench_target_pass)
            QT_QPA_PLATFORM=offscreen taskset -c "$CPU" "$dir/$bench" 2>/dev/null |
                sed -n 's/^ *\([0-9]*\) targets:.*median tick \([0-9.]*\) ms.*/target_pass_\1_ms \2/p' >>"$round"
            ;;
        bench_device_road)
            # The road and the parser beside it, 60 short repetitions of each interleaved at
            # random: the medians, and the best repetitions (the least disturbed by the rest
            # of the machine).
            reps=$(mktemp -p "$RESULTS")
            taskset -c "$CPU" "$dir/$bench" --benchmark_format=csv --benchmark_repetitions=60 \
                --benchmark_min_time=0.03 --benchmark_enable_random_interleaving=true \
                ${BENCH_PARSER_ARGS:-} 2>/dev/null |
                awk -F, '/^"BM_/ && $7 != "" { gsub(/"/, "", $1); if ($1 !~ /_(mean|median|stddev|cv)$/) print $1, $7 }' >"$reps"
            for name in BM_DeviceRoadSinglePartAis BM_ParserBesideRoad; do
                echo "${name}_per_s $(median "$name" "$reps")"
                echo "${name}_best_per_s $(awk -v n="$name" '$1 == n { print $2 }' "$reps" | sort -g | tail -n 1)"
            done >>"$round"
            rm -f "$reps"
            ;;
        *)
            # Google Benchmark programs: items per second of each benchmark.
            taskset -c "$CPU" "$dir/$bench" --benchmark_format=csv ${BENCH_PARSER_ARGS:-} 2>/dev/null |
                awk -F, '/^"BM_/ { gsub(/"/, "", $1); if ($7 != "") print $1 "_per_s", $7; else print $1 "_ns", $4 }' >>"$round"
            ;;
        esac
    done
    # The device road's cost over the parser's on the same lines, both from one program.
    awk '$1 == "BM_DeviceRoadSinglePartAis_per_s" { road = $2 } $1 == "BM_ParserBesideRoad_per_s" { parser = $2 }
         $1 == "BM_DeviceRoadSinglePartAis_best_per_s" { roadBest = $2 } $1 == "BM_ParserBesideRoad_best_per_s" { parserBest = $2 }
         END { if (road > 0 && parser > 0) print "road_cost_over_parser", parser / road
               if (roadBest > 0 && parserBest > 0) print "road_cost_over_parser_best", parserBest / roadBest }' "$round" >>"$round"
    cat "$round" >>"$out"
    rm -f "$round"
}

# The order alternates too, so that a drift of the machine's speed during a round weighs on
# both sides alike.
for round in $(seq 1 "$ROUNDS"); do
    echo "round $round of $ROUNDS ..." >&2
    if [ $((round % 2)) -eq 1 ]; then
        run_once "$OLD_BUILD" "$RESULTS/old"
        run_once "$NEW_BUILD" "$RESULTS/new"
    else
        run_once "$NEW_BUILD" "$RESULTS/new"
        run_once "$OLD_BUILD" "$RESULTS/old"
    fi
done

echo
echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores, pinned to core $CPU; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "baseline $REV against the working tree ($(git -C "$ROOT" rev-parse --short HEAD)$(git -C "$ROOT" diff --quiet HEAD -- . || echo ' with changes')), $ROUNDS alternating rounds"
printf '%-40s %14s %14s %8s\n' figure baseline working speed-up
for name in $(awk '$1 !~ /^road_cost_over_parser/ { print $1 }' "$RESULTS/new" | awk '!seen[$0]++'); do
    old=$(median "$name" "$RESULTS/old")
    new=$(median "$name" "$RESULTS/new")
    ratio=$(awk -v o="$old" -v n="$new" -v name="$name" 'BEGIN {
        if (o == "-" || n == "-" || o == 0 || n == 0) { print "-"; exit }
        # Throughputs grow with speed, times shrink: the speed-up is >1 when faster either way.
        if (name ~ /_per_s$/) printf "%.2f", n / o; else printf "%.2f", o / n }')
    printf '%-40s %14s %14s %8s\n' "$name" "$old" "$new" "$ratio"
done

# The device road against the parser on the same lines, within each build: the median of
# the rounds' own ratios.
printf '%-40s %14s %14s\n' "device road cost / parser cost" \
    "$(median road_cost_over_parser "$RESULTS/old")" "$(median road_cost_over_parser "$RESULTS/new")"
printf '%-40s %14s %14s\n' "  the same, best repetitions" \
    "$(median road_cost_over_parser_best "$RESULTS/old")" "$(median road_cost_over_parser_best "$RESULTS/new")"
