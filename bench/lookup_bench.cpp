// Ten lookups against the bundled dictionary: both Convert lookups, the index alone, libhangul's
// Hanja table for the same readings, and a plain std::unordered_map as the floor.
#include <benchmark/benchmark.h>
#include <hangul.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_dictionaries.h"
#include "conversion/convert_request.h"
#include "dictionary/load_dictionary.h"

namespace zolvane::bench {
namespace {

struct LookupSetup {
  Dictionary dictionary;
  LookupUnits units;
  std::u16string hanja;
  std::u16string syllables;
};

const LookupSetup& Setup() {
  static const LookupSetup setup = [] {
    LookupSetup s;
    LoadDictionary(s.dictionary, BundledDictionary().path, CodePage("UTF-8"));
    s.units = UnitsOfLookupReadings(s.dictionary);
    s.hanja = s.units.HanjaText();
    s.syllables = s.units.SyllableText();
    return s;
  }();
  return setup;
}

bool Ready(benchmark::State& state) {
  if (Setup().units.missing.empty()) return true;
  state.SkipWithError(("readings not in the dictionary: " + Setup().units.missing).c_str());
  return false;
}

// The units are clean already; the request tidies and cleans them all the same, as a click does.
void ConvertTenUnits(benchmark::State& state, Direction direction) {
  if (!Ready(state)) return;
  const LookupSetup& s = Setup();
  const std::u16string& cleaned = direction == Direction::ChineseToKorean ? s.hanja : s.syllables;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunConvertRequest(direction, cleaned, s.dictionary));
  }
}

void BM_Lookup_ConvertChineseToKorean(benchmark::State& state) {
  ConvertTenUnits(state, Direction::ChineseToKorean);
}
void BM_Lookup_ConvertKoreanToChinese(benchmark::State& state) {
  ConvertTenUnits(state, Direction::KoreanToChinese);
}

// Each lookup benchmark reads every entry it finds and reports how many it found.
void ReportFound(benchmark::State& state, std::size_t found) {
  state.counters["found"] = static_cast<double>(found);
}

void IndexTenUnits(benchmark::State& state, Direction direction) {
  if (!Ready(state)) return;
  const LookupSetup& s = Setup();
  const bool chinese = direction == Direction::ChineseToKorean;
  const auto& units = chinese ? s.units.hanja : s.units.syllables;
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    int sum = 0;
    for (const std::u16string& unit : units) {
      const EntryList entries =
          chinese ? s.dictionary.EntriesWithChinese(unit) : s.dictionary.EntriesWithKorean(unit);
      for (const int entry : entries) sum += entry;
      found += entries.size();
    }
    benchmark::DoNotOptimize(sum);
  }
  ReportFound(state, found);
}

void BM_Lookup_IndexChinese(benchmark::State& state) {
  IndexTenUnits(state, Direction::ChineseToKorean);
}
void BM_Lookup_IndexKorean(benchmark::State& state) {
  IndexTenUnits(state, Direction::KoreanToChinese);
}

// The floor: each text of a column mapped to its entry numbers in the standard hash map.
void UnorderedMapTenUnits(benchmark::State& state, Direction direction) {
  if (!Ready(state)) return;
  const LookupSetup& s = Setup();
  const bool chinese = direction == Direction::ChineseToKorean;
  std::unordered_map<std::u16string, std::vector<std::int16_t>> map;
  for (int entry = 1; entry <= s.dictionary.intEntryCount(); ++entry) {
    const std::u16string key(chinese ? s.dictionary.strChinese(entry)
                                     : s.dictionary.strKorean(entry));
    map[key].push_back(static_cast<std::int16_t>(entry));
  }
  const auto& units = chinese ? s.units.hanja : s.units.syllables;
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    int sum = 0;
    for (const std::u16string& unit : units) {
      const auto match = map.find(unit);
      if (match == map.end()) continue;
      for (const std::int16_t entry : match->second) sum += entry;
      found += match->second.size();
    }
    benchmark::DoNotOptimize(sum);
  }
  ReportFound(state, found);
}

void BM_Lookup_UnorderedMapChinese(benchmark::State& state) {
  UnorderedMapTenUnits(state, Direction::ChineseToKorean);
}
void BM_Lookup_UnorderedMapKorean(benchmark::State& state) {
  UnorderedMapTenUnits(state, Direction::KoreanToChinese);
}

// The peer: the Hanja of each reading, in Hangul, from libhangul's own table; the list that
// hanja_table_match_exact builds is read and freed, as a caller must.
void BM_Lookup_Libhangul(benchmark::State& state) {
  const std::unique_ptr<HanjaTable, decltype(&hanja_table_delete)> table(
      hanja_table_load(ZOLVANE_HANJA_TABLE), hanja_table_delete);
  if (!table) {
    state.SkipWithError("cannot load " ZOLVANE_HANJA_TABLE);
    return;
  }
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    std::uintptr_t sum = 0;
    for (const Reading& reading : LookupReadings) {
      HanjaList* list = hanja_table_match_exact(table.get(), reading.hangul);
      const int size = hanja_list_get_size(list);
      for (int i = 0; i < size; ++i) {
        sum += reinterpret_cast<std::uintptr_t>(
            hanja_list_get_nth_value(list, static_cast<unsigned int>(i)));
      }
      found += static_cast<std::size_t>(size);
      hanja_list_delete(list);
    }
    benchmark::DoNotOptimize(sum);
  }
  ReportFound(state, found);
}

}  // namespace

BENCHMARK(BM_Lookup_ConvertChineseToKorean);
BENCHMARK(BM_Lookup_ConvertKoreanToChinese);
BENCHMARK(BM_Lookup_IndexChinese);
BENCHMARK(BM_Lookup_IndexKorean);
BENCHMARK(BM_Lookup_UnorderedMapChinese);
BENCHMARK(BM_Lookup_UnorderedMapKorean);
BENCHMARK(BM_Lookup_Libhangul);

}  // namespace zolvane::bench
