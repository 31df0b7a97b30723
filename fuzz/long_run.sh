#!/bin/bash
# Runs one fuzz target for a number of executions on a number of workers, with the flags and
# seeds its ctest run uses, and prints each worker's rate and final stats, then the totals.
#
#   fuzz/long_run.sh <config|roster|progress> <executions> [workers] [build dir]
#
# Each worker is a libFuzzer job of its own (-jobs, -workers) running executions/workers
# inputs (rounded up), all sharing one corpus folder; the executions counted are the sum of
# the workers' own counts. New inputs, logs and any crash go to <build dir>/fuzz/long_<target>/
# (FUZZ_WORK= elsewhere); a crash stops only its worker and is named at the end.
set -euo pipefail

target=${1:?target: config, roster or progress}
executions=${2:?number of executions}
workers=${3:-1}
build=$(cd "${4:-build/native}" && pwd)
binary=$build/fuzz/${target}_fuzz
[ -x "$binary" ] || { echo "no $binary: build the native preset with clang installed" >&2; exit 1; }

mapfile -t lines < "$binary.flags"
seeds=${lines[-1]}
flags=("${lines[@]:0:${#lines[@]}-1}")
work=${FUZZ_WORK:-$build/fuzz/long_$target}
rm -rf "$work"
mkdir -p "$work/corpus"
per_worker=$(((executions + workers - 1) / workers))

start=$(date +%s.%N)
# The logs are read below; a worker's crash shows there, so the run goes on to the summary.
(cd "$work" && /usr/bin/time -v -o "$work/time.txt" "$binary" "${flags[@]}" -runs="$per_worker" \
  -jobs="$workers" -workers="$workers" -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$seeds" > "$work/driver.log" 2>&1) || true
end=$(date +%s.%N)

stat() { sed -n "s/^stat::$1: *//p" "$2"; }
total=0
for log in "$work"/fuzz-*.log; do
  runs=$(stat number_of_executed_units "$log")
  echo "$(basename "$log"): $(grep -E '^#[0-9]+' "$log" | tail -1)"
  echo "  executions ${runs:-none}, exec/s $(stat average_exec_per_sec "$log")," \
    "peak RSS $(stat peak_rss_mb "$log") MB, new units $(stat new_units_added "$log")"
  total=$((total + ${runs:-0}))
  grep -hE '^==[0-9]+==ERROR|^SUMMARY:|^artifact_prefix|Test unit written' "$log" || true
done
wall=$(printf "%.1f" "$(echo "$end - $start" | bc)")
echo "target $target: $total executions on $workers workers in ${wall} s wall," \
  "$(echo "$total / $wall / $workers" | bc) exec/s per worker;" \
  "corpus $(find "$work/corpus" -type f | wc -l) inputs;" \
  "peak RSS of one worker $(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt") KB"
crashes=$(find "$work" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*')
echo "crashes: ${crashes:-none}"
