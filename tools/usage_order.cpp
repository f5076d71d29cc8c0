#include "tools/usage_order.h"

#include "conversion/syllable_romanization.h"

namespace zolvane {

UsageOrder::UsageOrder(const HanjaBySyllable& lists) {
  for (const auto& [syllable, characters] : lists) {
    const std::u16string reading = RomanizeSyllable(syllable);
    for (std::size_t position = 0; position < characters.size(); ++position) {
      const UsagePlace place{position, syllable};
      const auto [it, inserted] = places_.try_emplace({reading, characters[position]}, place);
      if (!inserted && place < it->second) it->second = place;
    }
  }
}

std::optional<UsagePlace> UsageOrder::PlaceOf(char32_t character,
                                              const std::u16string& reading) const {
  const auto it = places_.find({reading, character});
  if (it == places_.end()) return std::nullopt;
  return it->second;
}

}  // namespace zolvane
