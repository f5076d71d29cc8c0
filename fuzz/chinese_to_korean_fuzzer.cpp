// One Convert request of the upper half: the tidying, StripSymbols and ConvertChineseToKorean.
//
// Input: dictionary lines ("chinese:reading", LF-separated), a NUL byte, then the text; see
// fuzz_input.h for how bytes become 16-bit characters.
#include <cstdint>

#include "check.h"
#include "conversion/chinese_to_korean.h"
#include "conversion/convert_request.h"
#include "fuzz_input.h"
#include "reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolvane;
  const auto [dictionary, input] = fuzz::SplitEntriesAndText(data, size);

  const RequestSteps steps = RunConvertRequest(Direction::ChineseToKorean, input, dictionary);
  if (!reference::CheckTidied(input, steps)) return 0;
  FUZZ_CHECK(steps.cleaned.find_first_of(SymbolSet) == std::u16string::npos);
  FUZZ_CHECK(steps.cleaned == reference::Clean(Direction::ChineseToKorean, steps.tidied));

  reference::CheckConversion(Direction::ChineseToKorean, steps, dictionary);
  return 0;
}
