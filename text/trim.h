// The program's one trimming rule, shared by the loader, the lookups and the window.
#pragma once

#include <string_view>

namespace zolvane {

// The space and the ideographic space U+3000 count as spaces for trimming, and only there.
constexpr bool IsTrimmedSpace(char16_t c) { return c == u' ' || c == u'\u3000'; }

// Removes leading and trailing spaces; tabs and every other character stay.
constexpr std::u16string_view Trim(std::u16string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsTrimmedSpace(text[begin])) ++begin;
  while (end > begin && IsTrimmedSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace zolvane
