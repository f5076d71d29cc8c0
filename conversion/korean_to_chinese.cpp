#include "conversion/korean_to_chinese.h"

#include "conversion/collect_matches.h"
#include "text/trim.h"

namespace zolvane {

Units SplitSyllables(std::u16string_view normalized) {
  Units units;
  std::u16string_view rest = normalized;
  for (auto& unit : units) {
    if (rest.empty()) break;
    const std::size_t space = rest.find(u' ');
    if (space == std::u16string_view::npos) {
      unit = rest;
      break;
    }
    unit = rest.substr(0, space);
    rest = Trim(rest.substr(space + 1));
  }
  return units;
}

Conversion ConvertKoreanToChinese(std::u16string_view normalized, const Dictionary& dictionary) {
  return CollectMatches(
      SplitSyllables(normalized),
      [&](std::u16string_view unit) { return dictionary.EntriesWithKorean(unit); },
      [&](int entry) { return dictionary.strChinese(entry); }, u"");
}

}  // namespace zolvane
