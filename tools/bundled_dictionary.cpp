#include "tools/bundled_dictionary.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "conversion/syllable_romanization.h"
#include "tools/usage_order.h"

namespace zolvane {
namespace {

bool IsCompatibilityIdeograph(char32_t c) { return c >= U'\uF900' && c <= U'\uFAFF'; }

// Adds the reading, or improves the class and place of the same reading already there.
void MergeReading(std::vector<RankedReading>& readings, const RankedReading& reading) {
  const auto same = std::find_if(readings.begin(), readings.end(), [&](const RankedReading& r) {
    return r.reading == reading.reading;
  });
  if (same == readings.end()) {
    readings.push_back(reading);
    return;
  }
  same->sourceClass = std::min(same->sourceClass, reading.sourceClass);
  if (reading.place && (!same->place || *reading.place < *same->place)) same->place = reading.place;
}

CharacterReadings OwnReadings(char32_t character, const std::vector<HangulReading>& hangul,
                              const UsageOrder& usage) {
  CharacterReadings result{character, {}};
  for (const HangulReading& reading : hangul) {
    std::u16string romanized = RomanizeSyllable(reading.syllable);
    std::optional<UsagePlace> place = usage.PlaceOf(character, romanized);
    MergeReading(result.readings, {std::move(romanized), reading.sourceClass, place});
  }
  return result;
}

// A simplified form reads like its traditional forms; libhangul may list the form itself.
CharacterReadings BorrowedReadings(char32_t simplified,
                                   const std::vector<const CharacterReadings*>& traditional,
                                   const UsageOrder& usage) {
  CharacterReadings result{simplified, {}};
  for (const CharacterReadings* source : traditional) {
    for (const RankedReading& reading : source->readings) {
      MergeReading(result.readings, reading);
      MergeReading(result.readings, {reading.reading, reading.sourceClass,
                                     usage.PlaceOf(simplified, reading.reading)});
    }
  }
  return result;
}

// Sorts the most used form first: the most frequent in Chinese text, then the earliest in
// libhangul's lists, then the best source class, then the lowest code point.
auto UseKey(const CharacterReadings& character, const ChineseFrequencies& frequencies) {
  const auto frequency = frequencies.find(character.character);
  std::size_t earliest = std::numeric_limits<std::size_t>::max();
  SourceClass best = SourceClass::Other;
  for (const RankedReading& reading : character.readings) {
    if (reading.place) earliest = std::min(earliest, reading.place->position);
    best = std::min(best, reading.sourceClass);
  }
  return std::tuple(frequency == frequencies.end() ? 0 : -frequency->second, earliest, best,
                    character.character);
}

std::vector<CharacterReadings> SimplifiedForms(const DictionaryInput& input,
                                               const std::map<char32_t, CharacterReadings>& own,
                                               const UsageOrder& usage) {
  std::map<char32_t, std::vector<const CharacterReadings*>> traditionalOf;
  for (const Simplification& pair : input.simplifications) {
    const auto traditional = own.find(pair.traditional);
    if (traditional == own.end() || IsCompatibilityIdeograph(pair.traditional)) continue;
    if (input.readings.contains(pair.simplified) || IsCompatibilityIdeograph(pair.simplified)) {
      continue;
    }
    traditionalOf[pair.simplified].push_back(&traditional->second);
  }
  std::vector<CharacterReadings> forms;
  for (const auto& [simplified, traditional] : traditionalOf) {
    forms.push_back(BorrowedReadings(simplified, traditional, usage));
  }
  std::sort(forms.begin(), forms.end(),
            [&](const CharacterReadings& a, const CharacterReadings& b) {
              return UseKey(a, input.frequencies) < UseKey(b, input.frequencies);
            });
  return forms;
}

std::size_t LineCount(const std::vector<CharacterReadings>& characters) {
  std::size_t lines = 0;
  for (const CharacterReadings& character : characters) lines += character.readings.size();
  return lines;
}

}  // namespace

BundledDictionary BuildBundledDictionary(const DictionaryInput& input, int entryLimit) {
  const UsageOrder usage(input.hanjaList);
  std::map<char32_t, CharacterReadings> own;
  std::vector<CharacterReadings> unified;
  std::vector<CharacterReadings> compatibility;
  for (const auto& [character, hangul] : input.readings) {
    const CharacterReadings& readings =
        own.emplace(character, OwnReadings(character, hangul, usage)).first->second;
    (IsCompatibilityIdeograph(character) ? compatibility : unified).push_back(readings);
  }

  const std::size_t limit = static_cast<std::size_t>(entryLimit);
  const std::size_t required = LineCount(unified) + LineCount(compatibility);
  if (required > limit) {
    throw DictionaryDoesNotFit("the unified and compatibility characters need " +
                               std::to_string(required) + " lines, more than the " +
                               std::to_string(limit) + " allowed");
  }
  std::size_t room = limit - required;
  std::vector<CharacterReadings> simplified;
  for (CharacterReadings& form : SimplifiedForms(input, own, usage)) {
    if (form.readings.size() > room) break;
    room -= form.readings.size();
    simplified.push_back(std::move(form));
  }
  return {OrderEntries(unified), OrderEntries(simplified), OrderEntries(compatibility)};
}

PartCounts CountPart(const std::vector<Entry>& entries) {
  std::set<char32_t> characters;
  for (const Entry& entry : entries) characters.insert(entry.character);
  return {static_cast<int>(characters.size()), static_cast<int>(entries.size())};
}

}  // namespace zolvane
