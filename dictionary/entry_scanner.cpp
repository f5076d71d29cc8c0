/*
 * Cuts the text into lines and adds their entries to the dictionary. A line that lies whole in one
 * piece goes through Line straight from that piece, while one cut by the piece's end is gathered
 * in chinese_ and korean_ by AppendPiece, with phase_ carrying its state to the next Feed. Both
 * paths let UseOfColonAt decide. Pieces must come in order, with Finish after the last.
 */
#include "dictionary/entry_scanner.h"

#include "text/trim.h"

namespace zolvane {
namespace {

// Positions within a line are 16-bit: the first colon must stand before position 32767.
constexpr std::size_t kMaxColonPosition = 32766;

// Like IsLineEnd, the colon lies below every letter and Hanja.
constexpr bool IsLineEndOrColon(char16_t c) {
  return c <= u':' && (c == u':' || c == u'\r' || c == u'\n');
}

const char16_t* FindLineEndOrColon(const char16_t* from, const char16_t* end) {
  while (from != end && !IsLineEndOrColon(*from)) ++from;
  return from;
}

}  // namespace

Verdict EntryScanner::Feed(std::u16string_view text) {
  const char16_t* const end = text.data() + text.size();
  const char16_t* position = lineEnds_.PieceStart(text.data(), end);
  if (position == end) return Verdict::Continue;
  if (lineOpen_) {
    const char16_t* const lineEnd = FindLineEnd(position, end);
    const Verdict verdict = AppendPiece({position, lineEnd});
    if (verdict != Verdict::Continue || lineEnd == end) return verdict;
    EndOpenLine();
    position = lineEnds_.After(lineEnd, end);
  }
  while (position != end) {
    const char16_t* const stop = FindLineEndOrColon(position, end);
    const bool colon = stop != end && *stop == u':';
    // Only the first colon divides the line; later ones stay in the Korean text.
    const char16_t* const lineEnd = colon ? FindLineEnd(stop + 1, end) : stop;
    // A line that reaches the end of the piece may go on in the next, so it stays open.
    if (lineEnd == end) {
      lineOpen_ = true;
      return AppendPiece({position, end});
    }
    if (colon) {
      const Verdict verdict = Line(position, stop, lineEnd);
      if (verdict != Verdict::Continue) return verdict;
    }
    position = lineEnds_.After(lineEnd, end);
  }
  return Verdict::Continue;
}

void EntryScanner::Finish() {
  if (lineOpen_) EndOpenLine();
}

Verdict EntryScanner::Line(const char16_t* begin, const char16_t* colon, const char16_t* end) {
  const Use use = UseOfColonAt(static_cast<std::size_t>(colon - begin) + 1);
  if (use == Use::Entry) dictionary_.Add(Trim({begin, colon}), Trim({colon + 1, end}));
  return VerdictOn(use);
}

Verdict EntryScanner::AppendPiece(std::u16string_view piece) {
  switch (phase_) {
    case Phase::BeforeColon:
      break;
    case Phase::AfterColon:
      korean_.append(piece);
      return Verdict::Continue;
    case Phase::NoColonAllowed:
      return piece.find(u':') == std::u16string_view::npos ? Verdict::Continue : Verdict::Fail;
    case Phase::Skipping:
      return Verdict::Continue;
  }
  const std::size_t colon = piece.find(u':');
  if (colon == std::u16string_view::npos) {
    // With 32766 units gathered, the next colon could stand at 32767 at the earliest, which is too
    // far. From here the text need not be kept, only watched for a colon.
    if (chinese_.size() + piece.size() >= kMaxColonPosition) {
      phase_ = Phase::NoColonAllowed;
      chinese_.clear();
    } else {
      chinese_.append(piece);
    }
    return Verdict::Continue;
  }
  const Use use = UseOfColonAt(chinese_.size() + colon + 1);
  if (use == Use::Skipped) phase_ = Phase::Skipping;
  if (use != Use::Entry) return VerdictOn(use);
  chinese_.append(piece.substr(0, colon));
  korean_.assign(piece.substr(colon + 1));
  phase_ = Phase::AfterColon;
  return Verdict::Continue;
}

void EntryScanner::EndOpenLine() {
  // Room in the table was checked when the colon was found, and this scanner adds no other entry
  // while a line is open.
  if (phase_ == Phase::AfterColon) dictionary_.Add(Trim(chinese_), Trim(korean_));
  phase_ = Phase::BeforeColon;
  chinese_.clear();
  korean_.clear();
  lineOpen_ = false;
}

Verdict EntryScanner::VerdictOn(Use use) {
  if (use == Use::TableFull) return Verdict::Stop;
  return use == Use::ColonTooFar ? Verdict::Fail : Verdict::Continue;
}

EntryScanner::Use EntryScanner::UseOfColonAt(std::size_t position) const {
  // The order matters: a line that opens with a colon is skipped even when the table is full, and
  // a colon too far along fails rather than stops.
  if (position == 1) return Use::Skipped;
  if (position > kMaxColonPosition) return Use::ColonTooFar;
  return dictionary_.IsFull() ? Use::TableFull : Use::Entry;
}

}  // namespace zolvane
