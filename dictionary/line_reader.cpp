#include "dictionary/line_reader.h"

namespace zolvane {

Verdict LineReader::Feed(std::u16string_view text) {
  std::size_t position = 0;
  if (afterCarriageReturn_ && !text.empty()) {
    if (text.front() == u'\n') position = 1;
    afterCarriageReturn_ = false;
  }
  while (position < text.size()) {
    const std::size_t lineEnd = text.find_first_of(u"\r\n", position);
    const std::size_t pieceEnd = lineEnd == std::u16string_view::npos ? text.size() : lineEnd;
    if (pieceEnd > position) {
      lineOpen_ = true;
      const Verdict verdict = consumer_.Append(text.substr(position, pieceEnd - position));
      if (verdict != Verdict::Continue) return verdict;
    }
    if (lineEnd == std::u16string_view::npos) break;
    consumer_.EndLine();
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
