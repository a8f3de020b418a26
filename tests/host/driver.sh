#!/usr/bin/env bash
# usage: driver.sh DRIVER
# The play tests mean something only if the driver fails when it should, and repeats a run exactly.
set -euo pipefail
driver=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# refused SCRIPT MESSAGE [OPTION...]
refused() {
    if output=$(printf '%b\n' "$1" | "$driver" "${@:3}" 2>&1) || [[ $output != *"$2"* ]]; then
        printf 'This should have failed with "%s":\n%b\nIt gave:\n%s\n' "$2" "$1" "$output"
        exit 1
    fi
}

refused '# a comment\njump' $'input:2: jump\n  unknown command'
refused 'wait PUSH START\nabsent PUSH' '- PUSH START - is on screen'
refused 'wait nothing of the kind' 'waited in vain'
refused 'arrange {"bank": 7}\nexpect bank 8' 'the server has 7' --player veteran

for run in 1 2; do
    printf 'hub 2\nframes 100\nshot %s.png\n' $run | "$driver" --player veteran --home "$scratch/$run" --shots "$scratch"
done
cmp "$scratch/1.png" "$scratch/2.png"

fight() { printf 'depart 611\nplay-turns 40\nfloor-log\n' | "$driver" --player veteran --seed "$1"; }
log=$(fight 1)
if [[ $log != *造成了* || $log != "$(fight 1)" || $log == "$(fight 2)" ]]; then
    printf 'This log should follow from its seed, and from nothing else:\n%s\n' "$log"
    exit 1
fi

find "$scratch/1/game/200" -name '*.ogg' -exec truncate --size 20 {} +
refused 'home' '.ogg" is damaged' --home "$scratch/1"
