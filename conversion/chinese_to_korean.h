// The upper half's conversion: Chinese characters to their romanized readings.
#pragma once

#include <string>
#include <string_view>

#include "conversion/result_lines.h"
#include "dictionary/dictionary.h"

namespace zolvane {

// The 165 characters that are removed from a Chinese input: printable ASCII without the
// upper-case letters, full-width letters, digits and punctuation.
extern const std::u16string_view SymbolSet;

// Removes every character of SymbolSet; all other characters keep their order.
void StripSymbols(std::u16string& text);

// Unit i is the i-th character of the cleaned text; characters after the tenth are ignored.
Units CutUnits(std::u16string_view cleaned);

// Looks each unit up by its Chinese text; a unit collects every reading found, each followed by
// three spaces, in dictionary order.
Conversion ConvertChineseToKorean(std::u16string_view cleaned, const Dictionary& dictionary);

}  // namespace zolvane
