// One Convert request of the lower half: the tidying, the reading of Hangul syllables,
// NormalizeRomanization, SplitSyllables and ConvertKoreanToChinese.
//
// Input: dictionary lines ("chinese:reading", LF-separated), a NUL byte, then the text; see
// fuzz_input.h for how bytes become 16-bit characters.
#include <cstdint>

#include "check.h"
#include "conversion/convert_request.h"
#include "conversion/korean_to_chinese.h"
#include "fuzz_input.h"
#include "reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolvane;
  const auto [dictionary, input] = fuzz::SplitEntriesAndText(data, size);

  const RequestSteps steps = RunConvertRequest(Direction::KoreanToChinese, input, dictionary);
  if (!reference::CheckTidied(input, steps)) return 0;
  reference::CheckNormalized(reference::ReadHangulSyllables(steps.tidied), steps.cleaned);
  FUZZ_CHECK(steps.cleaned == reference::Clean(Direction::KoreanToChinese, steps.tidied));

  const Units units = SplitSyllables(steps.cleaned);
  FUZZ_CHECK(units == reference::SplitSyllables(steps.cleaned));
  for (const std::u16string& unit : units) FUZZ_CHECK(unit.find(u' ') == std::u16string::npos);
  // Only the first unit can be empty with a syllable after it.
  for (std::size_t i = 1; i + 1 < units.size(); ++i) {
    if (units[i].empty()) FUZZ_CHECK(units[i + 1].empty());
  }

  reference::CheckConversion(Direction::KoreanToChinese, steps, dictionary);
  return 0;
}
