#include "conversion/convert_request.h"

#include "conversion/chinese_to_korean.h"
#include "conversion/korean_to_chinese.h"
#include "conversion/romanization.h"
#include "conversion/syllable_romanization.h"
#include "text/lower_case.h"
#include "text/trim.h"

namespace zolvane {

std::u16string TidyInput(std::u16string_view input) { return LowerCase(Trim(input)); }

void CleanInput(Direction direction, std::u16string& tidied) {
  if (direction == Direction::ChineseToKorean) {
    StripSymbols(tidied);
  } else {
    RomanizeHangulSyllables(tidied);
    // The spaces that set off a first or a last syllable are not the user's.
    tidied = Trim(tidied);
    NormalizeRomanization(tidied);
  }
}

Conversion Convert(Direction direction, std::u16string_view cleaned, const Dictionary& dictionary) {
  return direction == Direction::ChineseToKorean ? ConvertChineseToKorean(cleaned, dictionary)
                                                 : ConvertKoreanToChinese(cleaned, dictionary);
}

std::u16string_view NotFoundMessage(Direction direction) {
  return direction == Direction::ChineseToKorean
             ? u"The program doesn't find the corresponding Romanized Korean characters."
             : u"The program doesn't find the corresponding Chinese characters.";
}

}  // namespace zolvane
