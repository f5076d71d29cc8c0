#include "conversion/korean_to_chinese.h"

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
  const Units units = SplitSyllables(normalized);
  Collected collected;
  bool found = false;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const EntryList entries = dictionary.EntriesWithKorean(units[i]);
    // Most Chinese texts are one character: room for one each spares most reallocations.
    collected[i].reserve(entries.size());
    for (const int entry : entries) {
      collected[i] += dictionary.strChinese(entry);
      found = true;
    }
  }
  if (!found) return {};
  return {true, BuildResultText(units, collected)};
}

}  // namespace zolvane
