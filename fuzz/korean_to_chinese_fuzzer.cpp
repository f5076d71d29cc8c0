// NormalizeRomanization followed by SplitSyllables and ConvertKoreanToChinese.
//
// Input: dictionary lines ("chinese:reading", LF-separated), a NUL byte, then the text; see
// fuzz_input.h for how bytes become 16-bit characters.
#include <cstdint>

#include "check.h"
#include "conversion/korean_to_chinese.h"
#include "conversion/romanization.h"
#include "fuzz_input.h"
#include "reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolvane;
  const auto [dictionary, input] = fuzz::SplitEntriesAndText(data, size);

  std::u16string normalized = input;
  NormalizeRomanization(normalized);
  reference::CheckNormalized(input, normalized);
  FUZZ_CHECK(normalized == reference::NormalizeRomanization(input));

  const Units units = SplitSyllables(normalized);
  FUZZ_CHECK(units == reference::SplitSyllables(normalized));
  for (const std::u16string& unit : units) FUZZ_CHECK(unit.find(u' ') == std::u16string::npos);
  // Only the first unit can be empty with a syllable after it.
  for (std::size_t i = 1; i + 1 < units.size(); ++i) {
    if (units[i].empty()) FUZZ_CHECK(units[i + 1].empty());
  }

  const Conversion conversion = ConvertKoreanToChinese(normalized, dictionary);
  const Conversion expected = reference::Convert(Direction::KoreanToChinese, units, dictionary);
  FUZZ_CHECK(conversion.found == expected.found);
  FUZZ_CHECK(conversion.resultText == expected.resultText);
  if (conversion.found) {
    reference::CheckResultLines(conversion.resultText, units);
  } else {
    FUZZ_CHECK(conversion.resultText.empty());
  }
  return 0;
}
