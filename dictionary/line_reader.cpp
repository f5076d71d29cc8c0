#include "dictionary/line_reader.h"

namespace zolvane {
namespace {

constexpr bool IsLineEnd(char16_t c) { return c <= u'\r' && (c == u'\r' || c == u'\n'); }

// The position of the next CR or LF; faster than find_first_of, which tests every character
// against each of the two.
std::size_t FindLineEnd(std::u16string_view text, std::size_t from) {
  while (from < text.size() && !IsLineEnd(text[from])) ++from;
  return from < text.size() ? from : std::u16string_view::npos;
}

}  // namespace

Verdict LineReader::Feed(std::u16string_view text) {
  std::size_t position = 0;
  if (afterCarriageReturn_ && !text.empty()) {
    if (text.front() == u'\n') position = 1;
    afterCarriageReturn_ = false;
  }
  while (position < text.size()) {
    const std::size_t lineEnd = FindLineEnd(text, position);
    if (lineEnd == std::u16string_view::npos) {
      lineOpen_ = true;
      return consumer_.Append(text.substr(position));
    }
    const std::u16string_view piece = text.substr(position, lineEnd - position);
    Verdict verdict = Verdict::Continue;
    if (!lineOpen_) {
      verdict = consumer_.Line(piece);
    } else if (!piece.empty()) {
      verdict = consumer_.Append(piece);
    }
    if (verdict != Verdict::Continue) return verdict;
    if (lineOpen_) consumer_.EndLine();
    lineOpen_ = false;
    position = lineEnd + 1;
    if (text[lineEnd] == u'\r') {
      if (position == text.size()) {
        afterCarriageReturn_ = true;
      } else if (text[position] == u'\n') {
        ++position;
      }
    }
  }
  return Verdict::Continue;
}

void LineReader::Finish() {
  if (lineOpen_) consumer_.EndLine();
  lineOpen_ = false;
}

}  // namespace zolvane
