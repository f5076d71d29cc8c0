// Where libhangul's list puts a character among those with a given romanized reading.
#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "tools/hanja_list.h"

namespace zolvane {

// A character's position in the list of one Hangul syllable; earlier means more used.
struct UsagePlace {
  std::size_t position;  // from 0
  char16_t syllable;
  auto operator<=>(const UsagePlace&) const = default;
};

class UsageOrder {
 public:
  explicit UsageOrder(const HanjaBySyllable& lists);

  // The character's earliest place in the lists of the syllables that romanize to `reading`
  // (배 and 패 both to "pae": their lists interleave by position), or none when no such list
  // names it.
  std::optional<UsagePlace> PlaceOf(char32_t character, const std::u16string& reading) const;

 private:
  std::map<std::pair<std::u16string, char32_t>, UsagePlace> places_;
};

}  // namespace zolvane
