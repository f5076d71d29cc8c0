// The reading of a Hangul syllable, as the dictionary stores it.
#pragma once

#include <string>

namespace zolvane {

// The Revised Romanization of the syllable's initial, vowel and final, passed through
// NormalizeRomanization: exactly what a user's typing of it normalizes to (김 kim, 박 pak).
// Throws std::invalid_argument for a character that is not a precomposed Hangul syllable.
std::u16string RomanizeSyllable(char16_t syllable);

}  // namespace zolvane
