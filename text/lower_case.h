// Locale-independent lower-casing that never changes the length of a text.
#pragma once

#include <string>
#include <string_view>

namespace zolvane {

// Maps every character by its simple Unicode lower-case mapping (U+0130 becomes "i"); a surrogate
// pair is mapped as one code point and a lone surrogate stays as it is.
std::u16string LowerCase(std::u16string_view text);

}  // namespace zolvane
