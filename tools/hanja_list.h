// libhangul's Hanja list: for each Hangul syllable, the characters read that way, in order of use.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace zolvane {

using HanjaBySyllable = std::map<char16_t, std::vector<char32_t>>;

// The single-character lines "syllable:character:meaning" of hanja.txt, in file order; lines of
// words and comments are skipped, and a character listed twice for a syllable counts once.
HanjaBySyllable ParseHanjaList(std::string_view hanjaText);

}  // namespace zolvane
