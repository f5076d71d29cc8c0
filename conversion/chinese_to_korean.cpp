#include "conversion/chinese_to_korean.h"

#include <algorithm>
#include <bitset>

#include "conversion/collect_matches.h"
#include "text/utf16.h"

namespace zolvane {

const std::u16string_view SymbolSet =
    u"abcdefghijklmnopqrstuvwxyz1234567890`-=[]\\;',./ ~!@#$%^&*()_+{}|:\"<>?"
    u"\uFF41\uFF42\uFF43\uFF44\uFF45\uFF46\uFF47\uFF48\uFF49\uFF4A\uFF4B\uFF4C\uFF4D"
    u"\uFF4E\uFF4F\uFF50\uFF51\uFF52\uFF53\uFF54\uFF55\uFF56\uFF57\uFF58\uFF59\uFF5A"
    u"\uFF21\uFF22\uFF23\uFF24\uFF25\uFF26\uFF27\uFF28\uFF29\uFF2A\uFF2B\uFF2C\uFF2D"
    u"\uFF2E\uFF2F\uFF30\uFF31\uFF32\uFF33\uFF34\uFF35\uFF36\uFF37\uFF38\uFF39\uFF3A"
    u"\uFF40\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19\uFF10\uFF0D\uFF1D"
    u"\uFF3B\uFF3D\u3001\uFF1B\u2018\u2019\uFF0C\u3002\uFF0F\u3000\uFF5E\uFF01\u00B7"
    u"\uFF03\uFFE5\uFF05\u2026\uFF0A\uFF08\uFF09\u2014\uFF0B\uFF5B\uFF5D\uFF5C\uFF1A"
    u"\u201C\u201D\u300A\u300B\uFF1F";

namespace {

// Whether each code unit is a member of SymbolSet, for a test in constant time.
const std::bitset<0x10000> kSymbols = [] {
  std::bitset<0x10000> members;
  for (const char16_t c : SymbolSet) members.set(c);
  return members;
}();

}  // namespace

void StripSymbols(std::u16string& text) {
  // Removing each member in turn and removing all members in one pass leave the same text.
  std::erase_if(text, [](char16_t c) { return kSymbols[c]; });
}

Units CutUnits(std::u16string_view cleaned) {
  Units units;
  std::size_t position = 0;
  for (auto& unit : units) {
    if (position >= cleaned.size()) break;
    const std::size_t length = ReadCodePoint(cleaned, position).length;
    unit = cleaned.substr(position, length);
    position += length;
  }
  return units;
}

Conversion ConvertChineseToKorean(std::u16string_view cleaned, const Dictionary& dictionary) {
  return CollectMatches(
      CutUnits(cleaned),
      [&](std::u16string_view unit) { return dictionary.EntriesWithChinese(unit); },
      [&](int entry) { return dictionary.strKorean(entry); }, READING_SEPARATOR);
}

}  // namespace zolvane
