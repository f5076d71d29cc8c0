// StripSymbols followed by ConvertChineseToKorean.
//
// Input: dictionary lines ("chinese:reading", LF-separated), a NUL byte, then the text; see
// fuzz_input.h for how bytes become 16-bit characters.
#include <cstdint>

#include "check.h"
#include "conversion/chinese_to_korean.h"
#include "fuzz_input.h"
#include "reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolvane;
  const auto [dictionary, input] = fuzz::SplitEntriesAndText(data, size);

  std::u16string cleaned = input;
  StripSymbols(cleaned);
  FUZZ_CHECK(cleaned.find_first_of(SymbolSet) == std::u16string::npos);
  FUZZ_CHECK(cleaned == reference::StripSymbols(input));

  const Conversion conversion = ConvertChineseToKorean(cleaned, dictionary);
  const Units units = reference::CutUnits(cleaned);
  const Conversion expected = reference::Convert(Direction::ChineseToKorean, units, dictionary);
  FUZZ_CHECK(conversion.found == expected.found);
  FUZZ_CHECK(conversion.resultText == expected.resultText);
  if (conversion.found) {
    reference::CheckResultLines(conversion.resultText, units);
  } else {
    FUZZ_CHECK(conversion.resultText.empty());
  }
  return 0;
}
