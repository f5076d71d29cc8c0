// What the bundled dictionary holds, in which order, built from the parsed Debian data.
#pragma once

#include <stdexcept>
#include <vector>

#include "dictionary/dictionary.h"
#include "tools/entry_order.h"
#include "tools/hanja_list.h"
#include "tools/unihan.h"

namespace zolvane {

// The lines left free for the user's own entries.
inline constexpr int USER_ENTRY_RESERVE = 500;
inline constexpr int BUNDLED_ENTRY_LIMIT = MAX_ENTRIES - USER_ENTRY_RESERVE;

// The three parts of the file, in file order.
struct BundledDictionary {
  std::vector<Entry> unified;        // characters with Korean readings of their own
  std::vector<Entry> simplified;     // simplified forms, with their traditional forms' readings
  std::vector<Entry> compatibility;  // compatibility ideographs U+F900 to U+FAFF
};

struct DictionaryInput {
  HangulReadings readings;
  std::vector<Simplification> simplifications;
  HanjaBySyllable hanjaList;
  ChineseFrequencies frequencies;
};

// Raised when the unified characters and the compatibility ideographs alone exceed the limit.
class DictionaryDoesNotFit : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every character with readings of its own, each romanized reading once with its best source
// class; then the simplified forms that have no reading of their own, most used first, as many
// whole characters as fit into `entryLimit` lines. Most used means the most frequent in Chinese
// text; forms without a frequency follow, by the earliest place of the form or of a traditional
// form in libhangul's lists, then by source class, then by code point.
BundledDictionary BuildBundledDictionary(const DictionaryInput& input,
                                         int entryLimit = BUNDLED_ENTRY_LIMIT);

struct PartCounts {
  int characters = 0;
  int entries = 0;
};

PartCounts CountPart(const std::vector<Entry>& entries);

}  // namespace zolvane
