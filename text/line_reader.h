// Splits a text that comes in pieces into lines, without holding a whole line.
#pragma once

#include <string_view>

#include "text/line_ends.h"

namespace zolvane {

class LineConsumer {
 public:
  virtual ~LineConsumer() = default;
  // The next piece of the current line, which may come in many pieces; never empty.
  virtual void Append(std::u16string_view piece) = 0;
  virtual void EndLine() = 0;
};

// Lines end as IsLineEnd says. A line end at the very end of the text adds no empty line.
class LineReader {
 public:
  explicit LineReader(LineConsumer& consumer) : consumer_(consumer) {}

  void Feed(std::u16string_view text);
  // Ends the text: a last line without a line end still counts.
  void Finish();

 private:
  LineConsumer& consumer_;
  LineEnds lineEnds_;
  bool lineOpen_ = false;
};

}  // namespace zolvane
