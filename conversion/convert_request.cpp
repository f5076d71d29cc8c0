#include "conversion/convert_request.h"

#include "conversion/chinese_to_korean.h"
#include "conversion/korean_to_chinese.h"
#include "conversion/romanization.h"
#include "conversion/syllable_romanization.h"
#include "text/lower_case.h"
#include "text/trim.h"

namespace zolvane {

RequestSteps RunConvertRequest(Direction direction, std::u16string_view input,
                               const Dictionary& dictionary, RequestView& view) {
  RequestSteps steps;
  steps.tidied = LowerCase(Trim(input));
  if (steps.tidied.empty()) return steps;
  steps.cleaned = view.ShowTidied(steps.tidied);
  if (direction == Direction::ChineseToKorean) {
    StripSymbols(steps.cleaned);
  } else {
    RomanizeHangulSyllables(steps.cleaned);
    // The spaces that set off a first or a last syllable are not the user's.
    steps.cleaned = Trim(steps.cleaned);
    NormalizeRomanization(steps.cleaned);
  }
  view.ShowCleaned(steps.cleaned);
  steps.conversion = direction == Direction::ChineseToKorean
                         ? ConvertChineseToKorean(steps.cleaned, dictionary)
                         : ConvertKoreanToChinese(steps.cleaned, dictionary);
  return steps;
}

RequestSteps RunConvertRequest(Direction direction, std::u16string_view input,
                               const Dictionary& dictionary) {
  RequestView shownNowhere;
  return RunConvertRequest(direction, input, dictionary, shownNowhere);
}

}  // namespace zolvane
