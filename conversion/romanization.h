// Rewrites romanized Korean as a user typed it into the romanization of the dictionary.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zolvane {

// "find:replacement", applied in this order, each until its find text no longer occurs.
inline constexpr std::array<std::u16string_view, 21> RomanizationRules = {
    u"ai:ae",      u"ar:a", u"ee:i",       u"oi:oe",      u"oo:u",       u"ou:o",  u"b:p",
    u"chol:cheol", u"d:t",  u"hyon:hyeon", u"kh:k",       u"kyon:kyeon", u" l: r", u"myon:myeon",
    u"nyon:nyeon", u"ph:p", u"pyok:pyeok", u"pyon:pyeon", u"sh:s",       u"th:t",  u"yol:yeol",
};

// Expects a trimmed, lower-cased text. Afterwards the text holds only "a" to "z" and single
// spaces: every other character became a space, the rules ran, a first "g" became "k" and a
// first "l" became "r", every "g" not after "n" became "k", and a word-initial "wu" lost its
// "w". A non-empty text stays non-empty.
void NormalizeRomanization(std::u16string& text);

}  // namespace zolvane
