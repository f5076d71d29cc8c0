// Convert requests with a full dictionary, and the two cleaning steps on inputs as long as the
// input boxes allow.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_dictionaries.h"
#include "conversion/chinese_to_korean.h"
#include "conversion/convert_request.h"
#include "conversion/romanization.h"
#include "dictionary/load_dictionary.h"

namespace zolvane::bench {
namespace {

constexpr std::size_t kInputLength = 100;

const Dictionary& Full() {
  static const Dictionary dictionary = [] {
    Dictionary d;
    LoadDictionary(d, FullDictionary().path, CodePage("UTF-8"));
    return d;
  }();
  return dictionary;
}

std::u16string Repeated(std::u16string_view pattern) {
  std::u16string text;
  while (text.size() < kInputLength) text += pattern;
  text.resize(kInputLength);
  return text;
}

// Ten units that each match: the first Hanja of ten readings, and those readings. The inputs are
// clean already; the request tidies and cleans them all the same, as a click does.
void BM_ConvertChineseToKorean_Full(benchmark::State& state) {
  const std::u16string cleaned = UnitsOfLookupReadings(Full()).HanjaText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunConvertRequest(Direction::ChineseToKorean, cleaned, Full()));
  }
}

void BM_ConvertKoreanToChinese_Full(benchmark::State& state) {
  const std::u16string normalized = UnitsOfLookupReadings(Full()).SyllableText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunConvertRequest(Direction::KoreanToChinese, normalized, Full()));
  }
}

// Each iteration also copies the input, which the procedures rewrite in place; BM_CopyInput_100
// measures that copy alone.
void RewriteACopy(benchmark::State& state, std::u16string_view pattern,
                  void (*rewrite)(std::u16string&)) {
  const std::u16string input = Repeated(pattern);
  for (auto _ : state) {
    std::u16string text = input;
    rewrite(text);
    benchmark::DoNotOptimize(text);
  }
}

constexpr std::u16string_view kChineseInput = u"金 山, kim! 李：ｋｉｍ（朴）";
constexpr std::u16string_view kKoreanInput = u"park chol-su lee kyong-wun gang bhab ";

void BM_StripSymbols_100(benchmark::State& state) {
  RewriteACopy(state, kChineseInput, StripSymbols);
}
void BM_NormalizeRomanization_100(benchmark::State& state) {
  RewriteACopy(state, kKoreanInput, NormalizeRomanization);
}
void BM_CopyInput_100(benchmark::State& state) {
  RewriteACopy(state, kKoreanInput, [](std::u16string&) {});
}

}  // namespace

BENCHMARK(BM_ConvertChineseToKorean_Full);
BENCHMARK(BM_ConvertKoreanToChinese_Full);
BENCHMARK(BM_StripSymbols_100);
BENCHMARK(BM_NormalizeRomanization_100);
BENCHMARK(BM_CopyInput_100);

}  // namespace zolvane::bench
