// Locale-independent lower-casing that never changes the length of a text.
#pragma once

#include <string>
#include <string_view>

namespace zolvane {

// A code point's simple Unicode lower-case mapping (U+0130 becomes "i"), from a table generated
// at build time from the Unicode Character Database; a code point without one maps to itself.
char32_t LowerCase(char32_t codePoint);

// Maps every character by its simple Unicode lower-case mapping; a surrogate pair is mapped as
// one code point and a lone surrogate stays as it is.
std::u16string LowerCase(std::u16string_view text);

}  // namespace zolvane
