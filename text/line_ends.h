// Where the lines of a text end, also when the text comes in pieces.
#pragma once

namespace zolvane {

// A line ends at CR LF, at a CR alone or at a LF alone. Both lie below every letter and Hanja,
// so that most characters take a single comparison.
constexpr bool IsLineEnd(char16_t c) { return c <= u'\r' && (c == u'\r' || c == u'\n'); }

// The first CR or LF from `from` on, or `end`; faster than find_first_of, which tests every
// character against each of the two.
inline const char16_t* FindLineEnd(const char16_t* from, const char16_t* end) {
  while (from != end && !IsLineEnd(*from)) ++from;
  return from;
}

// Steps over the line ends of a text that comes in pieces; a CR LF split between two pieces
// counts once.
class LineEnds {
 public:
  // Where the text of the piece [begin, end) starts: past the LF that completes a CR at the end
  // of the piece before.
  const char16_t* PieceStart(const char16_t* begin, const char16_t* end) {
    if (begin == end) return begin;
    const bool completesCarriageReturn = afterCarriageReturn_ && *begin == u'\n';
    afterCarriageReturn_ = false;
    return completesCarriageReturn ? begin + 1 : begin;
  }

  // Past the line end at `lineEnd` in the piece that ends at `end`.
  const char16_t* After(const char16_t* lineEnd, const char16_t* end) {
    const char16_t* next = lineEnd + 1;
    if (*lineEnd == u'\r') {
      if (next == end) {
        afterCarriageReturn_ = true;
      } else if (*next == u'\n') {
        ++next;
      }
    }
    return next;
  }

 private:
  bool afterCarriageReturn_ = false;
};

}  // namespace zolvane
