#include "text/lower_case.h"

#include <unicode/uchar.h>

namespace zolvane {
namespace {

bool IsLead(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrail(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string LowerCase(std::u16string_view text) {
  std::u16string lowered(text);
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    const char16_t c = lowered[i];
    if (IsLead(c) && i + 1 < lowered.size() && IsTrail(lowered[i + 1])) {
      const char32_t pair = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (lowered[i + 1] - 0xDC00);
      const auto mapped = static_cast<char32_t>(u_tolower(static_cast<UChar32>(pair)));
      // A mapping that left the supplementary planes would change the length: keep the pair.
      if (mapped >= 0x10000) {
        lowered[i] = static_cast<char16_t>(0xD800 + ((mapped - 0x10000) >> 10));
        lowered[i + 1] = static_cast<char16_t>(0xDC00 + ((mapped - 0x10000) & 0x3FF));
      }
      ++i;
    } else if (!IsLead(c) && !IsTrail(c)) {
      const auto mapped = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
      if (mapped < 0x10000 && !(mapped >= 0xD800 && mapped <= 0xDFFF)) {
        lowered[i] = static_cast<char16_t>(mapped);
      }
    }
  }
  return lowered;
}

}  // namespace zolvane
