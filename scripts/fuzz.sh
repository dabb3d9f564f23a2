#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets (build-fuzz/, clang) and runs each for
# SECONDS (default 60) from its seeds in tests/fuzz/corpus, one after the other. Prints each
# target's inputs run, inputs a second and coverage; fails when any target crashes. What a
# target finds stays in build-fuzz/fuzz-corpus, a crashing input in build-fuzz/fuzz-crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DNORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target norvel_fuzzers >/dev/null
mkdir -p build-fuzz/fuzz-logs

# stat VALUE_NAME LOG: a figure from libFuzzer's closing statistics.
stat() { awk -v name="stat::$1:" '$1 == name { print $2 }' "$2"; }

# The machine may be shared: besides libFuzzer's inputs a second of wall-clock time, the
# rate per second of processor time the target itself used.
failed=()
TIMEFORMAT='%U %S'
printf '%-22s %11s %9s %11s %6s %6s  %s\n' target inputs "inputs/s" "per cpu-s" cov ft result
while IFS=$'\t' read -r -a fields; do
    name=${fields[0]}
    arguments=("${fields[@]:1}")
    log=build-fuzz/fuzz-logs/$name.log
    result=ok
    cpu=$( { time QT_QPA_PLATFORM=offscreen "build-fuzz/bin/$name" -max_total_time="$seconds" \
        -print_final_stats=1 "${arguments[@]}" >"$log" 2>&1; } 2>&1) || result="CRASH (see $log)"
    inputs=$(stat number_of_executed_units "$log")
    coverage=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
    read -r _ cov _ ft <<<"${coverage:-cov: - ft: -}"
    perCpu=$(awk -v n="${inputs:-0}" -v t="${cpu:-0 0}" 'BEGIN { split(t, c, " ");
        s = c[1] + c[2]; print (s > 0 ? int(n / s) : "-") }')
    printf '%-22s %11s %9s %11s %6s %6s  %s\n' "$name" "${inputs:--}" \
        "$(stat average_exec_per_sec "$log")" "$perCpu" "$cov" "$ft" "$result"
    [[ $result == ok ]] || failed+=("$name")
done <build-fuzz/fuzzers.txt

if ((${#failed[@]})); then
    echo "fuzz: crashes in ${failed[*]}"
    exit 1
fi
