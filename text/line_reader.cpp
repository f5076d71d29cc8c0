#include "text/line_reader.h"

namespace zolvane {

void LineReader::Feed(std::u16string_view text) {
  const char16_t* const end = text.data() + text.size();
  const char16_t* position = lineEnds_.PieceStart(text.data(), end);
  while (position != end) {
    const char16_t* const lineEnd = FindLineEnd(position, end);
    if (lineEnd != position) consumer_.Append({position, lineEnd});
    if (lineEnd == end) {
      lineOpen_ = true;
      return;
    }
    consumer_.EndLine();
    lineOpen_ = false;
    position = lineEnds_.After(lineEnd, end);
  }
}

void LineReader::Finish() {
  if (lineOpen_) consumer_.EndLine();
  lineOpen_ = false;
}

}  // namespace zolvane
