#include "tools/character_sets.h"

#include <charconv>

#include "tools/unihan_records.h"

namespace zolvane {
namespace {

// "2013:1234": the character's number in the 2013 list.
int TghNumber(const UnihanRecord& record) {
  const std::size_t colon = record.value.find(':');
  if (colon == std::string_view::npos) MalformedRecord("kTGH without a number", record.line);
  const std::string_view digits = record.value.substr(colon + 1);
  int number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || stop != digits.data() + digits.size()) {
    MalformedRecord("bad kTGH number", record.line);
  }
  return number;
}

}  // namespace

bool RequiredSets::Contains(char32_t character) const {
  return koreanStandard.contains(character) || educationHanja.contains(character) ||
         chineseLevel1.contains(character) || joyoKanji.contains(character);
}

RequiredSets ParseRequiredSets(std::string_view unihanOtherMappings) {
  RequiredSets sets;
  ForEachUnihanRecord(unihanOtherMappings, [&](const UnihanRecord& record) {
    if (record.field == "kKSC0") {
      sets.koreanStandard.insert(record.character);
    } else if (record.field == "kKoreanEducationHanja") {
      sets.educationHanja.insert(record.character);
    } else if (record.field == "kTGH") {
      if (TghNumber(record) <= CHINESE_LEVEL1_LAST) sets.chineseLevel1.insert(record.character);
    } else if (record.field == "kJoyoKanji") {
      sets.joyoKanji.insert(record.character);
    }
  });
  return sets;
}

}  // namespace zolvane
