#!/usr/bin/env bash
# run.sh without building: a stub program stands in for the configurator and reports what
# it was started with; the real simulated transponder serves the port.
#   tst_run_sh.sh <run.sh> <velta-sim>
# Runs in its own temporary folder (run-in-tempdir.sh), which also holds XDG_RUNTIME_DIR.
set -u
run_sh=$1
sim_bin=$2
work=$PWD
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Simulators seen running; any left behind by a failing run.sh is stopped at the end.
seen_sims=""
trap 'for pid in $seen_sims; do kill -TERM "$pid" 2>/dev/null; done' EXIT

# The stub: writes VELTA_SIM_PORT, what its link points at and the PIDs of the simulators
# started by its parent (run.sh) to $STUB_OUT; with STUB_WAIT set it then waits to be stopped.
cat >"$work/stub-app.sh" <<'EOF'
#!/usr/bin/env bash
sims=""
for stat in /proc/[0-9]*/stat; do
    line=$(cat "$stat" 2>/dev/null) || continue
    comm=${line#*(}; comm=${comm%)*}
    rest=${line##*) }
    set -- $rest
    if [ "$comm" = velta-sim ] && [ "$2" = "$PPID" ]; then sims="$sims ${line%% *}"; fi
done
{
    echo "port=${VELTA_SIM_PORT:-}"
    echo "target=$( [ -n "${VELTA_SIM_PORT:-}" ] && readlink "$VELTA_SIM_PORT")"
    echo "sims=${sims# }"
    echo "ready"
} >"$STUB_OUT"
[ -n "${STUB_WAIT:-}" ] && exec sleep 120
exit 0
EOF
chmod +x "$work/stub-app.sh"

value() { sed -n "s/^$1=//p" "$2"; }

# Waits up to 30 s for a process to be gone.
gone() {
    local pid=$1 i
    for i in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

run() {
    VELTA_APP="$work/stub-app.sh" VELTA_SIM_BIN="$sim_bin" "$run_sh" --no-build "$@"
}

# 1. No port named: the simulator serves a link in XDG_RUNTIME_DIR and is gone afterwards.
out=$work/default.txt
log=$(STUB_OUT=$out run) || fail "default: run.sh exited with $?"
link=$XDG_RUNTIME_DIR/velta/ttyVELTA0
[ "$(value port "$out")" = "$link" ] || fail "default: VELTA_SIM_PORT is '$(value port "$out")', not $link"
case "$(value target "$out")" in
    /dev/pts/*) ;;
    *) fail "default: $link was no symlink to a pty while the program ran ('$(value target "$out")')" ;;
esac
sims=$(value sims "$out")
seen_sims="$seen_sims $sims"
[ -n "$sims" ] || fail "default: no simulator ran beside the program"
for pid in $sims; do gone "$pid" || fail "default: simulator $pid still runs"; done
[ ! -e "$link" ] && [ ! -L "$link" ] || fail "default: $link left behind"
[ "$(printf '%s\n' "$log" | grep -c "$link")" -eq 1 ] || fail "default: the port is not named in one line: $log"

# 2. A port named, --no-sim, VELTA_SIM_PORT already set, or an "AIS Virtual Com" device
#    present: no simulator starts.
mkdir -p "$work/sysfs/tty/ttyACM0" "$work/sysfs/usb/1-1/1-1:1.0"
echo "AIS Virtual Com" >"$work/sysfs/usb/1-1/product"
ln -s "$work/sysfs/usb/1-1/1-1:1.0" "$work/sysfs/tty/ttyACM0/device"
check_no_sim() {
    local name=$1 expected_port=$2
    shift 2
    local out=$work/$name.txt
    STUB_OUT=$out "$@" >/dev/null || fail "$name: run.sh exited with $?"
    [ "$(value port "$out")" = "$expected_port" ] || fail "$name: VELTA_SIM_PORT is '$(value port "$out")'"
    seen_sims="$seen_sims $(value sims "$out")"
    [ -z "$(value sims "$out")" ] || fail "$name: a simulator started"
    [ ! -e "$XDG_RUNTIME_DIR/velta/ttyVELTA0" ] || fail "$name: a simulator link exists"
}
check_no_sim port "" run --port /dev/ttyUSB0
check_no_sim no-sim "" run --no-sim
check_no_sim preset "$work/by-hand" env VELTA_SIM_PORT="$work/by-hand" \
    VELTA_APP="$work/stub-app.sh" VELTA_SIM_BIN="$sim_bin" "$run_sh" --no-build
check_no_sim device "" env VELTA_TTY_SYSFS="$work/sysfs/tty" \
    VELTA_APP="$work/stub-app.sh" VELTA_SIM_BIN="$sim_bin" "$run_sh" --no-build

# 3. Ctrl-C while the program runs: SIGINT to the whole process group, as the terminal
#    sends it. Job control gives run.sh a group of its own and leaves SIGINT unignored.
out=$work/ctrl-c.txt
set -m
STUB_OUT=$out STUB_WAIT=1 run -- --no-targets >/dev/null &
group=$!
set +m
for _ in $(seq 1 300); do
    grep -q '^ready$' "$out" 2>/dev/null && break
    sleep 0.1
done
sims=$(value sims "$out")
seen_sims="$seen_sims $sims"
[ -n "$sims" ] || fail "ctrl-c: no simulator ran beside the program"
kill -INT -- "-$group"
gone "$group" || { fail "ctrl-c: run.sh still runs"; kill -KILL -- "-$group"; }
wait "$group" 2>/dev/null
for pid in $sims; do gone "$pid" || fail "ctrl-c: simulator $pid still runs"; done
[ ! -e "$link" ] && [ ! -L "$link" ] || fail "ctrl-c: $link left behind"

# 4. A simulator that stops before naming its port: run.sh fails and starts no program.
out=$work/bad-option.txt
STUB_OUT=$out run -- --no-such-option >/dev/null 2>&1 && fail "bad option: run.sh succeeded"
[ ! -e "$out" ] || fail "bad option: the program started"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "PASS: run.sh"
