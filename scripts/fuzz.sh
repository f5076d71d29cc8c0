#!/usr/bin/env bash
# Builds the fuzz targets and runs each one from its seed corpus in fuzz/corpus.
# Usage: scripts/fuzz.sh [SECONDS] [libFuzzer option...]   (20 seconds per target by default)
# New inputs, logs and any crashing input go to build/fuzz/runs/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
(($# == 0)) || shift

targets=(load_dictionary_fuzzer chinese_to_korean_fuzzer korean_to_chinese_fuzzer companion_fuzzer)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

status=0
for name in "${targets[@]}"; do
  work=build/fuzz/runs/$name
  mkdir -p "$work/corpus" "$work/tmp"
  if TMPDIR="$work/tmp" "build/fuzz/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
      -entropic_scale_per_exec_time=1 \
      -dict=fuzz/romanization.dict -artifact_prefix="$work/" "$@" \
      "$work/corpus" "fuzz/corpus/$name" >"$work/log" 2>&1; then
    echo "$name: $(grep -m1 '^stat::number_of_executed_units' "$work/log" | cut -d: -f4) runs"
  else
    echo "$name: FAILED, see $work/log"
    tail -n 40 "$work/log"
    status=1
  fi
done
exit "$status"
