// The lookup that both conversions run over their units.
#pragma once

#include <string_view>

#include "conversion/result_lines.h"

namespace zolvane {

// For each unit, appends `textOf` every entry that `entriesOf` finds for it, each followed by
// `suffix`, in the order found; gives the result lines when any unit matched any entry.
template <typename EntriesOf, typename TextOf>
Conversion CollectMatches(const Units& units, EntriesOf entriesOf, TextOf textOf,
                          std::u16string_view suffix) {
  Collected collected;
  bool found = false;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto entries = entriesOf(units[i]);
    // Most texts are a character or a short syllable: room for one each spares most regrowth.
    collected[i].reserve(entries.size() * (suffix.size() + 1));
    for (const int entry : entries) {
      collected[i] += textOf(entry);
      collected[i] += suffix;
      found = true;
    }
  }
  if (!found) return {};
  return {true, BuildResultText(units, collected)};
}

}  // namespace zolvane
