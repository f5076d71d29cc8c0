// The lower half's conversion: romanized syllables to the Chinese characters they read as.
#pragma once

#include <string_view>

#include "conversion/result_lines.h"
#include "dictionary/dictionary.h"

namespace zolvane {

// Cuts the normalized text at spaces into at most ten syllables; after each cut the rest is
// trimmed, so only the first unit can be empty (when the text begins with a space).
Units SplitSyllables(std::u16string_view normalized);

// Looks each syllable up by its reading; a unit collects the Chinese texts of every match,
// joined directly, in dictionary order.
Conversion ConvertKoreanToChinese(std::u16string_view normalized, const Dictionary& dictionary);

}  // namespace zolvane
