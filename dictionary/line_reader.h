// Splits a stream of decoded text into lines without holding a whole line.
#pragma once

#include <string_view>

namespace zolvane {

enum class Verdict { Continue, Stop, Fail };

class LineConsumer {
 public:
  virtual ~LineConsumer() = default;
  // The next piece of the current line, which may come in many pieces.
  virtual Verdict Append(std::u16string_view piece) = 0;
  virtual void EndLine() = 0;
  // A whole line that came in one piece; the same as that piece and the line's end, but a
  // consumer can spare itself collecting the piece.
  virtual Verdict Line(std::u16string_view line) {
    if (!line.empty()) {
      const Verdict verdict = Append(line);
      if (verdict != Verdict::Continue) return verdict;
    }
    EndLine();
    return Verdict::Continue;
  }
};

// A line ends at CR LF, at a CR alone or at a LF alone; a CR LF split between two pieces counts
// once. A line end at the very end of the stream adds no empty line.
class LineReader {
 public:
  explicit LineReader(LineConsumer& consumer) : consumer_(consumer) {}

  Verdict Feed(std::u16string_view text);
  void Finish();

 private:
  LineConsumer& consumer_;
  bool afterCarriageReturn_ = false;
  bool lineOpen_ = false;
};

}  // namespace zolvane
