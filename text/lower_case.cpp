#include "text/lower_case.h"

#include <algorithm>
#include <iterator>

#include "text/surrogates.h"

namespace zolvane {
namespace {

struct LowerCaseMapping {
  char32_t from;
  char32_t to;
};

#include "lower_case_table.inc"

}  // namespace

char32_t LowerCase(char32_t codePoint) {
  if (codePoint < 0x80) {
    return codePoint >= U'A' && codePoint <= U'Z' ? codePoint + (U'a' - U'A') : codePoint;
  }
  const auto* mapping = std::lower_bound(
      std::begin(kLowerCaseMappings), std::end(kLowerCaseMappings), codePoint,
      [](const LowerCaseMapping& entry, char32_t wanted) { return entry.from < wanted; });
  return mapping != std::end(kLowerCaseMappings) && mapping->from == codePoint ? mapping->to
                                                                               : codePoint;
}

std::u16string LowerCase(std::u16string_view text) {
  std::u16string lowered(text);
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    const char16_t c = lowered[i];
    if (IsSurrogatePairAt(lowered, i)) {
      const char32_t pair = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (lowered[i + 1] - 0xDC00);
      const char32_t mapped = LowerCase(pair);
      // A mapping that left the supplementary planes would change the length: keep the pair.
      if (mapped >= 0x10000) {
        lowered[i] = static_cast<char16_t>(0xD800 + ((mapped - 0x10000) >> 10));
        lowered[i + 1] = static_cast<char16_t>(0xDC00 + ((mapped - 0x10000) & 0x3FF));
      }
      ++i;
    } else if (!IsSurrogate(c)) {
      const char32_t mapped = LowerCase(char32_t{c});
      if (mapped < 0x10000 && !(mapped >= 0xD800 && mapped <= 0xDFFF)) {
        lowered[i] = static_cast<char16_t>(mapped);
      }
    }
  }
  return lowered;
}

}  // namespace zolvane
