#!/usr/bin/env bash
# A long monkey: splits TAPS over runs of a few thousand taps each, half of them on a new account and half on a
# veteran, each run with a seed of its own, a few runs at a time, under the sanitizers. Prints each fault with the
# command that repeats it, and the sum.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

usage() {
    cat <<END
Usage: tools/monkey-long.sh TAPS [options]
  --jobs N      runs at once (default 4)
  --chunk N     taps in each run (default 2500)
  --seed N      the first run's seed; each next run takes the next one (default 1000)
  --build DIR   the build whose playtest plays (default build/sanitize, which .ci/run builds)
  --logs DIR    keep each run's output there (default a temporary folder, kept when a run fails)
END
}

taps=
jobs=4
chunk=2500
first_seed=1000
build=build/sanitize
logs=
while (($# > 0)); do
    case $1 in
    --jobs) jobs=$2 && shift ;;
    --chunk) chunk=$2 && shift ;;
    --seed) first_seed=$2 && shift ;;
    --build) build=$2 && shift ;;
    --logs) logs=$2 && shift ;;
    -h | --help) usage && exit 0 ;;
    *)
        if [[ -n $taps || ! $1 =~ ^[0-9]+$ ]]; then
            usage >&2
            exit 2
        fi
        taps=$1
        ;;
    esac
    shift
done
[[ -n $taps ]] || { usage >&2 && exit 2; }
for number in "$taps" "$jobs" "$chunk"; do
    if [[ ! $number =~ ^[0-9]+$ ]] || ((number == 0)); then
        usage >&2
        exit 2
    fi
done
if [[ ! $first_seed =~ ^[0-9]+$ ]]; then
    usage >&2
    exit 2
fi

playtest=$build/bin/playtest
if [[ ! -x $playtest ]]; then
    echo "There is no $playtest; build it first: cmake --preset sanitize && cmake --build --preset sanitize" >&2
    exit 2
fi
own_logs=
if [[ -z $logs ]]; then
    logs=$(mktemp -d -t monkey-long.XXXXXX)
    own_logs=1
fi
mkdir -p "$logs"

export LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/tools/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One line a run: its seed, its account and its taps. Runs alternate between the two accounts.
plan() {
    local left=$taps seed=$first_seed account=new
    while ((left > 0)); do
        local these=$((left < chunk ? left : chunk))
        echo "$seed $account $these"
        left=$((left - these))
        seed=$((seed + 1))
        [[ $account == new ]] && account=veteran || account=new
    done
}

# play_one SEED ACCOUNT TAPS: prints "pass" or "fail", and its line of the plan.
play_one() {
    local seed=$1 account=$2 these=$3 log
    log=$LOGS/$seed-$account.log
    if "$PLAYTEST" --lang en --seed "$seed" monkey --taps "$these" --account "$account" >"$log" 2>&1; then
        echo "pass $seed $account $these"
    else
        echo "fail $seed $account $these"
    fi
}
export -f play_one
export LOGS=$logs PLAYTEST=$playtest

echo "Playing $taps taps in runs of up to $chunk, $jobs at a time, with $playtest; output in $logs" >&2
started=$(date +%s)
results=$(plan | xargs -P "$jobs" -L 1 bash -c 'play_one "$@"' _)
elapsed=$(($(date +%s) - started))

# A sanitizer's report is read from its head, where the fault and its place are; the monkey's own ends its output.
report() {
    local first
    first=$(grep -n -m 1 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$1" | cut -d: -f1)
    if [[ -n $first ]]; then
        tail -n "+$first" "$1" | head -n 40
    else
        grep -v '^warning: \|^QStandardPaths' "$1" | tail -n 40
    fi
}

played=0
failed=0
while read -r verdict seed account these; do
    played=$((played + these))
    if [[ $verdict == fail ]]; then
        failed=$((failed + 1))
        echo "FAULT with seed $seed on the $account account; repeat it with:"
        echo "  $playtest --lang en --seed $seed monkey --taps $these --account $account"
        report "$logs/$seed-$account.log" | sed 's/^/    /'
    fi
done <<<"$results"

# A popup counts as opened when any run opened it.
unopened=$(cat "$logs"/*.log | sed -n 's/^[a-z]*: never opened [0-9]* popups://p' | tr ' ' '\n' | sed '/^$/d' |
    sort | uniq -c | awk -v runs="$(wc -l <<<"$results")" '$1 == runs { print $2 }')
if [[ -n $unopened ]]; then
    echo "No run opened these popups:"
    while read -r name; do
        echo "  $name"
    done <<<"$unopened"
fi

runs=$(wc -l <<<"$results")
seeds="$first_seed to $((first_seed + runs - 1))"
echo "$played taps in $runs runs (seeds $seeds) in $((elapsed / 60)) min $((elapsed % 60)) s: $failed with a fault"
if ((failed > 0)); then
    exit 1
fi
[[ -z $own_logs ]] || rm -rf "$logs"
