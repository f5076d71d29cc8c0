#include "tools/hanja_list.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <optional>
#include <string>

#include "text/code_page.h"

namespace zolvane {
namespace {

std::optional<char32_t> SingleCodePoint(std::u16string_view text) {
  if (text.size() == 1 && !U16_IS_SURROGATE(text[0])) return text[0];
  if (text.size() == 2 && U16_IS_LEAD(text[0]) && U16_IS_TRAIL(text[1])) {
    return static_cast<char32_t>(U16_GET_SUPPLEMENTARY(text[0], text[1]));
  }
  return std::nullopt;
}

bool IsHangulSyllable(char16_t c) { return c >= u'\uAC00' && c <= u'\uD7A3'; }

}  // namespace

HanjaBySyllable ParseHanjaList(std::string_view hanjaText) {
  const std::u16string text = CodePage("UTF-8").Decode(hanjaText);
  HanjaBySyllable lists;
  std::u16string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(u'\n'), rest.size());
    const std::u16string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.size() < 3 || line[1] != u':' || !IsHangulSyllable(line[0])) continue;
    const std::u16string_view afterKey = line.substr(2);
    const std::optional<char32_t> character =
        SingleCodePoint(afterKey.substr(0, afterKey.find(u':')));
    if (!character) continue;
    std::vector<char32_t>& list = lists[line[0]];
    if (std::find(list.begin(), list.end(), *character) == list.end()) list.push_back(*character);
  }
  return lists;
}

}  // namespace zolvane
