#!/usr/bin/env bash
# Builds the program and the simulated transponder in build/release and starts the program.
# Installs what is missing first.
#
#   ./run.sh                     with no device present: starts the simulated transponder too;
#                                the window lists it first, as "AIS Virtual Com (...ttyVELTA0)"
#   ./run.sh --port /dev/ttyUSB0 the program alone, for the device on that port
#   ./run.sh --no-sim            the program alone
#   ./run.sh --no-build          skip installing and building
#   ./run.sh -- --no-wifi        everything after "--" goes to the simulator (velta-sim --help)
#
# The simulator also stays off when VELTA_SIM_PORT is already set (a simulator started by
# hand) or a serial port described "AIS Virtual Com" is present. VELTA_APP and VELTA_SIM_BIN
# name the program and the simulator to start instead of the ones built here.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    if [ "${1:-2}" -eq 0 ]; then
        sed -n '2,14s/^# \{0,1\}//p' "$0"
    else
        sed -n '2,14s/^# \{0,1\}//p' "$0" >&2
    fi
    exit "${1:-2}"
}

port=""
want_sim=1
build=1
sim_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --port) [ $# -ge 2 ] || usage; port=$2; want_sim=0; shift 2 ;;
        --port=*) port=${1#--port=}; want_sim=0; shift ;;
        --no-sim) want_sim=0; shift ;;
        --no-build) build=0; shift ;;
        --) shift; sim_args=("$@"); break ;;
        -h|--help) usage 0 ;;
        *) echo "run.sh: unknown option $1" >&2; usage ;;
    esac
done

app=${VELTA_APP:-build/release/app/velta-configurator}
sim_bin=${VELTA_SIM_BIN:-build/release/tools/simtransponder/velta-sim}

if [ "$build" -eq 1 ]; then
    source scripts/ensure-deps.sh
    portal_ensure_deps
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPORTAL_BUILD_TESTS=OFF -DPORTAL_BUILD_BENCH=OFF
    cmake --build build/release -j"$(nproc)" --target velta-configurator velta-sim
fi

# True when a serial port whose USB product string is "AIS Virtual Com" (the text the
# port list shows as its description) is plugged in.
ais_port_present() {
    local tty dir level
    for tty in "${VELTA_TTY_SYSFS:-/sys/class/tty}"/*; do
        [ -e "$tty/device" ] || continue
        dir=$(readlink -f "$tty/device")
        # The product string sits on the USB device, one or two levels above the interface.
        for level in 1 2 3; do
            if [ -r "$dir/product" ] && grep -q 'AIS Virtual Com' "$dir/product" 2>/dev/null; then
                return 0
            fi
            dir=$(dirname "$dir")
        done
    done
    return 1
}

if [ -n "$port" ]; then
    [ -e "$port" ] || echo "run.sh: warning: $port does not exist" >&2
    echo "run.sh: no simulated transponder; pick $port in the port list"
elif [ "$want_sim" -eq 1 ] && [ -n "${VELTA_SIM_PORT:-}" ]; then
    echo "run.sh: no simulated transponder started; VELTA_SIM_PORT names $VELTA_SIM_PORT"
    want_sim=0
elif [ "$want_sim" -eq 1 ] && ais_port_present; then
    echo "run.sh: an \"AIS Virtual Com\" device is present; no simulated transponder"
    want_sim=0
fi

if [ "$want_sim" -eq 0 ]; then
    exec "$app"
fi

# The simulator's symlink: ttyVELTA0, or the next free number while another simulator
# keeps that one (a link whose pty is gone is stale and taken over).
link_dir=""
if [ -n "${XDG_RUNTIME_DIR:-}" ] && mkdir -p "$XDG_RUNTIME_DIR/velta" 2>/dev/null; then
    link_dir="$XDG_RUNTIME_DIR/velta"
else
    link_dir="$PWD/build/release/velta"
    mkdir -p "$link_dir"
fi
link=""
for n in 0 1 2 3 4 5 6 7 8 9; do
    if [ ! -e "$link_dir/ttyVELTA$n" ]; then
        link="$link_dir/ttyVELTA$n"
        break
    fi
done
if [ -z "$link" ]; then
    echo "run.sh: ten simulated transponders already run (links in $link_dir)" >&2
    exit 1
fi

sim_pid=""
sim_out=$(mktemp "${TMPDIR:-/tmp}/velta-sim.XXXXXX")
# Stops the simulator this script started, by its own PID and nothing else.
stop_sim() {
    if [ -n "$sim_pid" ]; then
        kill -TERM "$sim_pid" 2>/dev/null || true
        local tries=0
        while kill -0 "$sim_pid" 2>/dev/null && [ $tries -lt 50 ]; do
            sleep 0.1
            tries=$((tries + 1))
        done
        kill -KILL "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
        sim_pid=""
    fi
    rm -f "$sim_out"
}
trap stop_sim EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

"$sim_bin" --quiet --link "$link" "${sim_args[@]+"${sim_args[@]}"}" >"$sim_out" &
sim_pid=$!

# Its first line is the port to open.
sim_port=""
for _ in $(seq 1 200); do
    if [ -s "$sim_out" ] && [ "$(wc -l <"$sim_out")" -ge 1 ]; then
        sim_port=$(head -n 1 "$sim_out")
        break
    fi
    if ! kill -0 "$sim_pid" 2>/dev/null; then
        wait "$sim_pid" 2>/dev/null || true
        sim_pid=""
        cat "$sim_out"
        echo "run.sh: the simulated transponder stopped before it named its port" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$sim_port" ]; then
    echo "run.sh: the simulated transponder named no port within 20 s" >&2
    exit 1
fi
export VELTA_SIM_PORT="$sim_port"
echo "run.sh: simulated transponder on $VELTA_SIM_PORT (stopped when the program exits)"

# A child, not exec: the trap must outlive the program to stop the simulator.
status=0
"$app" || status=$?
exit "$status"
