// The dictionary files and lookup texts that the benchmarks share.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"

namespace zolvane::bench {

struct DictionaryFile {
  std::filesystem::path path;
  std::string description;
};

// The bundled dictionary when the source tree has one, else a generated stand-in of its shape:
// about 9,500 lines of one Hanja, a colon and one romanized syllable.
const DictionaryFile& BundledDictionary();

// The directory of the bundled ZOLVANE.DAT, in which the program's window is started; empty when
// the source tree has none.
std::filesystem::path BundledDataDirectory();

// A generated dictionary of exactly MAX_ENTRIES usable lines of the same shape.
const DictionaryFile& FullDictionary();

// A syllable as the dictionary spells it, and in Hangul (UTF-8) as libhangul's table keys it.
struct Reading {
  std::u16string romanized;
  const char* hangul;
};

// Ten common syllables, from ones that many Hanja share to ones that few do.
extern const std::array<Reading, 10> LookupReadings;

// The ten units of either half that the LookupReadings give in a dictionary.
struct LookupUnits {
  // The first Hanja of each reading, in dictionary order, and the readings themselves.
  std::vector<std::u16string> hanja;
  std::vector<std::u16string> syllables;
  // The readings that the dictionary lacks, in UTF-8, each followed by a space.
  std::string missing;

  // The input of either half: the Hanja side by side, the syllables set apart by spaces.
  std::u16string HanjaText() const;
  std::u16string SyllableText() const;
};

LookupUnits UnitsOfLookupReadings(const Dictionary& dictionary);

}  // namespace zolvane::bench
