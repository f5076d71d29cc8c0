// Turns the decoded text of a dictionary file into Dictionary entries, piece by piece.
#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary.h"
#include "text/line_ends.h"

namespace zolvane {

// What a piece of the text tells the loader: read on, stop (the table is full), or fail (a
// colon too far into its line).
enum class Verdict { Continue, Stop, Fail };

// Splits the text into lines as IsLineEnd and LineEnds say and finds each line's first colon in the
// same pass. A line whose first colon stands at position 2 or later gives an entry of the trimmed
// texts on either side of it; other lines are skipped. Feed stops at the first usable line that
// finds the table full, and fails at a first colon at position 32767 or later. Holds no more of a
// line that spans pieces than its entry needs.
class EntryScanner {
 public:
  explicit EntryScanner(Dictionary& dictionary) : dictionary_(dictionary) {}

  Verdict Feed(std::u16string_view text);
  // Ends the text: a last line without a line end still counts.
  void Finish();

 private:
  // Where the line that is still open in the pieces so far stands.
  enum class Phase { BeforeColon, AfterColon, NoColonAllowed, Skipping };
  // What a line whose first colon stands at a given position (from 1) becomes.
  enum class Use { Skipped, Entry, TableFull, ColonTooFar };

  // A line that lies whole in one piece, with its first colon.
  Verdict Line(const char16_t* begin, const char16_t* colon, const char16_t* end);
  // The next piece of a line that spans pieces, and the end of that line.
  Verdict AppendPiece(std::u16string_view piece);
  void EndOpenLine();

  Use UseOfColonAt(std::size_t position) const;
  static Verdict VerdictOn(Use use);

  Dictionary& dictionary_;
  LineEnds lineEnds_;
  bool lineOpen_ = false;
  Phase phase_ = Phase::BeforeColon;
  std::u16string chinese_;
  std::u16string korean_;
};

}  // namespace zolvane
