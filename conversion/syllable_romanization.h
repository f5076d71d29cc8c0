// The reading of a Hangul syllable, as the dictionary stores it.
#pragma once

#include <string>

namespace zolvane {

// A precomposed Hangul syllable, U+AC00 to U+D7A3.
constexpr bool IsHangulSyllable(char16_t c) { return c >= u'\uAC00' && c <= u'\uD7A3'; }

// The Revised Romanization of the syllable's initial, vowel and final, passed through
// NormalizeRomanization until that changes it no more: exactly what a user's typing of it
// normalizes to (김 kim, 박 pak, 굥 kyeong).
// Throws std::invalid_argument for a character that is not a precomposed Hangul syllable.
std::u16string RomanizeSyllable(char16_t syllable);

// Replaces each precomposed Hangul syllable (U+AC00 to U+D7A3) by its reading with a space on
// either side, so that each one becomes a word of its own; every other character stays.
void RomanizeHangulSyllables(std::u16string& text);

}  // namespace zolvane
