// What an input box makes of text that enters it, however it arrives: typed, pasted or dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zolvane {

// Turns each line break (CR LF, CR, LF, U+2028, U+2029) into one space: a pasted or dropped line
// break would otherwise show as a space yet make a unit of its own. Drops every surrogate that
// is not part of a pair: the length limit of a box cuts pasted or committed text at a code unit,
// which can leave the first half of a pair at the cut; that half would reach the output box and
// make the text impossible to save. `caret` keeps its place among the characters before it.
void MakeOneLine(std::u16string& text, std::size_t& caret);

// The same, for a text without a caret, such as one on its way from the clipboard.
std::u16string OneLine(std::u16string_view text);

}  // namespace zolvane
