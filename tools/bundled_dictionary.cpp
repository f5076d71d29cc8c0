#include "tools/bundled_dictionary.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "conversion/syllable_romanization.h"
#include "tools/usage_order.h"

namespace zolvane {
namespace {

bool IsCompatibilityIdeograph(char32_t c) { return c >= U'\uF900' && c <= U'\uFAFF'; }

// Adds the reading, or improves the class, place and uses of the same reading already there.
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
  same->wordUses = std::max(same->wordUses, reading.wordUses);
}

// kHangul's readings in Unihan's order, then those that only libhangul's list gives, by their
// place in it.
std::map<char32_t, CharacterReadings> OwnReadings(const DictionaryInput& input,
                                                  const UsageOrder& usage) {
  std::map<char32_t, CharacterReadings> own;
  const auto add = [&](char32_t character, char16_t syllable, SourceClass sourceClass) {
    CharacterReadings& readings = own.try_emplace(character, character).first->second;
    std::u16string romanized = RomanizeSyllable(syllable);
    const std::optional<UsagePlace> place = usage.PlaceOf(character, romanized);
    const long long uses = usage.WordUsesOf(character, romanized);
    MergeReading(readings.readings, {std::move(romanized), sourceClass, place, uses});
  };
  for (const auto& [character, hangul] : input.readings) {
    for (const HangulReading& reading : hangul)
      add(character, reading.syllable, reading.sourceClass);
  }
  std::map<char32_t, std::vector<UsagePlace>> listed;
  for (const auto& [syllable, characters] : input.hanjaList.characters) {
    for (std::size_t position = 0; position < characters.size(); ++position) {
      listed[characters[position]].push_back({position, syllable});
    }
  }
  for (auto& [character, places] : listed) {
    std::sort(places.begin(), places.end());
    for (const UsagePlace& place : places) add(character, place.syllable, SourceClass::Unlisted);
  }
  return own;
}

// The forms without readings of their own, each with the readings of the characters it stands
// for: the traditional forms of a simplified form, and semantic and shape variants.
std::map<char32_t, CharacterReadings> BorrowedReadings(
    const DictionaryInput& input, const std::map<char32_t, CharacterReadings>& own) {
  std::map<char32_t, std::vector<char32_t>> sources;
  for (const Simplification& pair : input.simplifications) {
    sources[pair.simplified].push_back(pair.traditional);
  }
  for (const VariantPair& pair : input.variants) sources[pair.character].push_back(pair.variant);
  std::map<char32_t, CharacterReadings> borrowed;
  for (const auto& [form, standsFor] : sources) {
    if (own.contains(form) || IsCompatibilityIdeograph(form)) continue;
    for (const char32_t source : standsFor) {
      const auto readings = own.find(source);
      if (readings == own.end() || IsCompatibilityIdeograph(source)) continue;
      CharacterReadings& target = borrowed.try_emplace(form, form).first->second;
      for (const RankedReading& reading : readings->second.readings) {
        MergeReading(target.readings, reading);
      }
    }
  }
  return borrowed;
}

std::size_t LineCount(const CharacterReadings& character) { return character.readings.size(); }

struct Selection {
  std::vector<const CharacterReadings*> chosen;
  std::vector<char32_t> leftOut;
};

// The required characters, then the others by usefulness while they fit.
Selection Select(const std::vector<const CharacterReadings*>& candidates,
                 const DictionaryInput& input, const UsageOrder& usage, std::size_t limit) {
  std::vector<Commonness> lists = input.commonness;
  Commonness& wordList = lists.emplace_back();
  for (const auto& [character, uses] : usage.WordUsesByCharacter()) wordList[character] = -uses;
  const std::map<char32_t, long long> usefulness = Usefulness(lists);
  const auto usefulnessOf = [&](char32_t character) {
    const auto it = usefulness.find(character);
    return it == usefulness.end() ? 0 : it->second;
  };

  Selection selection;
  std::vector<const CharacterReadings*> others;
  std::size_t lines = 0;
  for (const CharacterReadings* candidate : candidates) {
    if (input.required.Contains(candidate->character)) {
      selection.chosen.push_back(candidate);
      lines += LineCount(*candidate);
    } else {
      others.push_back(candidate);
    }
  }
  if (lines > limit) {
    throw DictionaryDoesNotFit("the required characters need " + std::to_string(lines) +
                               " lines, more than the " + std::to_string(limit) + " allowed");
  }
  std::sort(others.begin(), others.end(), [&](const auto* a, const auto* b) {
    return std::tuple(-usefulnessOf(a->character), a->character) <
           std::tuple(-usefulnessOf(b->character), b->character);
  });
  auto next = others.begin();
  for (; next != others.end() && lines + LineCount(**next) <= limit; ++next) {
    selection.chosen.push_back(*next);
    lines += LineCount(**next);
  }
  for (; next != others.end(); ++next) selection.leftOut.push_back((*next)->character);
  return selection;
}

}  // namespace

BundledDictionary BuildBundledDictionary(const DictionaryInput& input, int entryLimit) {
  const UsageOrder usage(input.hanjaList);
  const std::map<char32_t, CharacterReadings> own = OwnReadings(input, usage);
  const std::map<char32_t, CharacterReadings> borrowed = BorrowedReadings(input, own);
  std::vector<const CharacterReadings*> candidates;
  for (const auto* readings : {&own, &borrowed}) {
    for (const auto& [character, reading] : *readings) candidates.push_back(&reading);
  }
  Selection selection = Select(candidates, input, usage, static_cast<std::size_t>(entryLimit));

  std::vector<CharacterReadings> education, koreanStandard, otherOwn, borrowedForms, compatibility;
  for (const CharacterReadings* character : selection.chosen) {
    const char32_t c = character->character;
    if (IsCompatibilityIdeograph(c)) {
      compatibility.push_back(*character);
    } else if (borrowed.contains(c)) {
      borrowedForms.push_back(*character);
    } else if (input.required.educationHanja.contains(c)) {
      education.push_back(*character);
    } else if (input.required.koreanStandard.contains(c)) {
      koreanStandard.push_back(*character);
    } else {
      otherOwn.push_back(*character);
    }
  }
  return {OrderEntries(education),     OrderEntries(koreanStandard), OrderEntries(otherOwn),
          OrderEntries(borrowedForms), OrderEntries(compatibility),  std::move(selection.leftOut)};
}

PartCounts CountPart(const std::vector<Entry>& entries) {
  std::set<char32_t> characters;
  for (const Entry& entry : entries) characters.insert(entry.character);
  return {static_cast<int>(characters.size()), static_cast<int>(entries.size())};
}

}  // namespace zolvane
