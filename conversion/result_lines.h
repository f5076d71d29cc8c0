// The units of one conversion and the result lines built from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zolvane {

inline constexpr int MAX_UNITS = 10;

// Each unit is one character (a surrogate pair stays whole), a syllable, or empty.
using Units = std::array<std::u16string, MAX_UNITS>;

// What the lookup found for each unit, in the same order.
using Collected = std::array<std::u16string, MAX_UNITS>;

inline constexpr char16_t RESULT_SEPARATOR = u'\uFF1A';

// Whether a lookup matched anything, and the lines it hands to the window.
struct Conversion {
  bool found = false;
  std::u16string resultText;
};

// One line per non-empty unit: the unit, the full-width colon, what it collected, CR LF.
std::u16string BuildResultText(const Units& units, const Collected& collected);

}  // namespace zolvane
