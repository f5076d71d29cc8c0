// The two halves of the converter and the steps that both front ends run for a request.
#pragma once

#include <string>
#include <string_view>

#include "conversion/result_lines.h"
#include "dictionary/dictionary.h"

namespace zolvane {

enum class Direction { ChineseToKorean, KoreanToChinese };

// Trims the input and lower-cases it: what the input box shows before the cleaning.
std::u16string TidyInput(std::u16string_view input);

// StripSymbols for the upper half. For the lower one NormalizeRomanization, once each Hangul
// syllable has become its reading: 김 박 is cleaned to "kim pak".
void CleanInput(Direction direction, std::u16string& tidied);

// The half's lookup of the first ten units of a cleaned text.
Conversion Convert(Direction direction, std::u16string_view cleaned, const Dictionary& dictionary);

// The message for a lookup that found nothing.
std::u16string_view NotFoundMessage(Direction direction);

}  // namespace zolvane
