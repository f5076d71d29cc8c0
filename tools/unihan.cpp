#include "tools/unihan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "text/code_page.h"

namespace zolvane {
namespace {

struct Record {
  char32_t character;
  std::string_view field;
  std::string_view value;
};

[[noreturn]] void Malformed(std::string_view what, std::string_view line) {
  throw std::invalid_argument(std::string(what) + ": " + std::string(line));
}

// "U+4E00" and the like.
char32_t ParseCodePoint(std::string_view text, std::string_view line) {
  if (!text.starts_with("U+") || text.size() < 6) Malformed("bad code point", line);
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + 2, end, value, 16);
  if (error != std::errc() || stop != end || value > 0x10FFFF) Malformed("bad code point", line);
  return static_cast<char32_t>(value);
}

// Calls `visit` with every record "U+XXXX<tab>field<tab>value"; comments and empty lines are
// skipped.
template <typename Visit>
void ForEachRecord(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t firstTab = line.find('\t');
    const std::size_t secondTab = line.find('\t', firstTab + 1);
    if (firstTab == std::string_view::npos || secondTab == std::string_view::npos) {
      Malformed("record without three fields", line);
    }
    visit(Record{ParseCodePoint(line.substr(0, firstTab), line),
                 line.substr(firstTab + 1, secondTab - firstTab - 1), line.substr(secondTab + 1)},
          line);
  }
}

std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
  std::vector<std::string_view> items;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    if (end > 0) items.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return items;
}

bool IsHangulSyllable(char16_t c) { return c >= u'\uAC00' && c <= u'\uD7A3'; }

// "금:0E" is the syllable 금 with the flags 0 and E.
HangulReading ParseReading(std::string_view item, const CodePage& utf8, std::string_view line) {
  const std::size_t colon = item.find(':');
  if (colon == std::string_view::npos) Malformed("kHangul reading without flags", line);
  const std::u16string syllable = utf8.Decode(item.substr(0, colon));
  if (syllable.size() != 1 || !IsHangulSyllable(syllable.front())) {
    Malformed("kHangul reading that is not one Hangul syllable", line);
  }
  return {syllable.front(), BestSourceClass(item.substr(colon + 1))};
}

}  // namespace

HangulReadings ParseHangulReadings(std::string_view unihanReadings) {
  const CodePage utf8("UTF-8");
  HangulReadings readings;
  ForEachRecord(unihanReadings, [&](const Record& record, std::string_view line) {
    if (record.field != "kHangul") return;
    std::vector<HangulReading>& list = readings[record.character];
    if (!list.empty()) Malformed("second kHangul record", line);
    for (const std::string_view item : SplitAtSpaces(record.value)) {
      list.push_back(ParseReading(item, utf8, line));
    }
    if (list.empty()) Malformed("empty kHangul record", line);
  });
  return readings;
}

ChineseFrequencies ParseChineseFrequencies(std::string_view unihanReadings) {
  ChineseFrequencies frequencies;
  ForEachRecord(unihanReadings, [&](const Record& record, std::string_view line) {
    if (record.field != "kHanyuPinlu") return;
    long long total = 0;
    for (const std::string_view item : SplitAtSpaces(record.value)) {
      const std::size_t open = item.find('(');
      if (open == std::string_view::npos || !item.ends_with(')')) {
        Malformed("kHanyuPinlu reading without a count", line);
      }
      const char* end = item.data() + item.size() - 1;
      long long count = 0;
      const auto [stop, error] = std::from_chars(item.data() + open + 1, end, count);
      if (error != std::errc() || stop != end) Malformed("bad kHanyuPinlu count", line);
      total += count;
    }
    frequencies[record.character] += total;
  });
  return frequencies;
}

std::vector<Simplification> ParseSimplifications(std::string_view unihanVariants) {
  std::vector<Simplification> pairs;
  ForEachRecord(unihanVariants, [&](const Record& record, std::string_view line) {
    const bool simplifiedVariant = record.field == "kSimplifiedVariant";
    if (!simplifiedVariant && record.field != "kTraditionalVariant") return;
    for (const std::string_view item : SplitAtSpaces(record.value)) {
      const char32_t other = ParseCodePoint(item, line);
      if (other == record.character) continue;
      pairs.push_back(simplifiedVariant ? Simplification{record.character, other}
                                        : Simplification{other, record.character});
    }
  });
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

}  // namespace zolvane
