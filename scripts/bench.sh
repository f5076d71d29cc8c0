#!/usr/bin/env bash
# Builds the release preset, runs the benchmarks RUNS times (default 3) and prints each ratio of a
# measurement to its reference. Both sides of a ratio come from the same run (the median of five
# interleaved repetitions each); the table gives the median ratio over the runs and its range.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zolvane_bench >/dev/null

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for run in $(seq "$runs"); do
  build/release/bench/zolvane_bench --benchmark_format=json --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    >"$results/run$run.json"
done

echo "Dictionary: $(jq -r '.context.dictionary' "$results/run1.json"); $runs runs"
jq -rs '
  def ns: .real_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit]);
  def medians: [.benchmarks[] | select(.aggregate_name == "median")]
    | map({key: .run_name, value: .}) | from_entries;
  def ratios: [
    ["Load: LoadDictionary / read and decode", "BM_Load_Bundled", "BM_Load_Floor", "<= 1.5"],
    ["Chinese to Korean: Convert / libhangul", "BM_Lookup_ConvertChineseToKorean",
     "BM_Lookup_Libhangul", "< 1"],
    ["Korean to Chinese: Convert / libhangul", "BM_Lookup_ConvertKoreanToChinese",
     "BM_Lookup_Libhangul", "< 1"],
    ["Chinese to Korean: index / unordered_map", "BM_Lookup_IndexChinese",
     "BM_Lookup_UnorderedMapChinese", "<= 2"],
    ["Korean to Chinese: index / unordered_map", "BM_Lookup_IndexKorean",
     "BM_Lookup_UnorderedMapKorean", "<= 2"],
    ["Chinese to Korean: Convert / unordered_map", "BM_Lookup_ConvertChineseToKorean",
     "BM_Lookup_UnorderedMapChinese", ""],
    ["Korean to Chinese: Convert / unordered_map", "BM_Lookup_ConvertKoreanToChinese",
     "BM_Lookup_UnorderedMapKorean", ""]
  ];
  def digits: if . == 0 then 0 else (pow(10; 2 - (log10 | floor))) as $scale
    | . * $scale | round / $scale end;
  def spread: sort | "\(.[length / 2 | floor] | digits)  (\(.[0] | digits) to \(.[-1] | digits))";
  (map(medians)) as $runs
  | (ratios[] | . as [$name, $measured, $reference, $goal]
      | [$runs[] | (.[$measured] | ns) / (.[$reference] | ns)]
      | "\($name)\t\(spread)\t\($goal)"),
    ([$runs[] | .["BM_Memory_IndexAgainstTable/iterations:1"] | .index_bytes / .table_bytes]
      | "Memory: index / table\t\(spread)\t< 1")
' "$results"/run*.json | column -t -s $'\t' -N "Ratio,Median (range),Goal"
