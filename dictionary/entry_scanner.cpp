#include "dictionary/entry_scanner.h"

#include <algorithm>
#include <cstring>

#include "dictionary/dictionary.h"
#include "text/trim.h"
#include "text/utf16.h"
#include "text/utf8_decoding.h"

namespace zolvane {
namespace {

// A line that lies whole in the bytes and is no longer than this is taken in one go: decoded
// straight into the arena while its first colon and its line end are found (both are ASCII, and
// so never inside a character), then trimmed there. Its colon cannot stand too far.
constexpr std::size_t kWholeLine = 4096;
static_assert(kWholeLine < 32767);

// The character of three bytes that starts at `at`, as most Chinese characters are, or 0 for
// any other bytes, which DecodeUtf8Character then takes.
char16_t ThreeByteCharacter(const unsigned char* at, const unsigned char* end) {
  if ((at[0] & 0xF0) != 0xE0 || end - at < 3 || (at[1] & 0xC0) != 0x80 || (at[2] & 0xC0) != 0x80)
    return 0;
  const unsigned code = (at[0] & 0x0Fu) << 12 | (at[1] & 0x3Fu) << 6 | (at[2] & 0x3Fu);
  if (code < 0x800 || IsSurrogate(char32_t{code})) return 0;
  return static_cast<char16_t>(code);
}

// Trims the units from `begin` to `end` and moves them to `begin`; returns their new end.
char16_t* TrimInPlace(char16_t* begin, char16_t* end) {
  char16_t* first = begin;
  while (first != end && IsTrimmedSpace(*first)) ++first;
  while (end != first && IsTrimmedSpace(end[-1])) --end;
  if (first == begin) return end;
  std::memmove(begin, first, static_cast<std::size_t>(end - first) * sizeof(char16_t));
  return begin + (end - first);
}

}  // namespace

EntryScanner::EntryScanner() : textLimit_(MAX_RESULT_LENGTH) {}

std::size_t EntryScanner::FeedUtf8(std::string_view text, bool atEnd) {
  Reserve(text.size());
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = begin + text.size();
  const unsigned char* at = begin;
  while (at != end) {
    if (phase_ == Phase::Chinese && lineUnits_ == 0 && !afterCarriageReturn_) {
      if (const unsigned char* next = WholeLines(at, end, atEnd); next != at) {
        at = next;
        continue;
      }
    }
    if (*at < 0x80) {
      Put(*at++);
      continue;
    }
    const Utf8Character character = DecodeUtf8Character(at, end, atEnd);
    if (character.bytes == 0) break;
    at += character.bytes;
    Put(character.unit[0]);
    if (character.units == 2) Put(character.unit[1]);
  }
  return static_cast<std::size_t>(at - begin);
}

inline char16_t* EntryScanner::TakeLine(char16_t* start, char16_t* split, char16_t* stop,
                                        bool spaced, std::uint32_t line) {
  if (splits_.size() == MAX_ENTRIES) {
    ++linesBeyondCapacity_;
    return start;
  }
  // Both texts are trimmed where they lie; only spaces at their edges move the units.
  if (spaced) [[unlikely]] {
    char16_t* const chineseEnd = TrimInPlace(start, split);
    char16_t* const koreanEnd = TrimInPlace(split, stop);
    std::memmove(chineseEnd, split, static_cast<std::size_t>(koreanEnd - split) * sizeof(char16_t));
    stop = chineseEnd + (koreanEnd - split);
    split = chineseEnd;
  }
  if (static_cast<std::size_t>(split - start) > MAX_RESULT_LENGTH ||
      static_cast<std::size_t>(stop - split) + READING_SEPARATOR.size() > MAX_RESULT_LENGTH) {
    tooLongLines_.push_back(line);
    return start;
  }
  splits_.push_back(static_cast<std::uint32_t>(split - arena_.get()));
  starts_.push_back(static_cast<std::uint32_t>(stop - arena_.get()));
  entryLines_.push_back(line);
  return stop;
}

const unsigned char* EntryScanner::WholeLines(const unsigned char* at, const unsigned char* end,
                                              bool atEnd) {
  // Each line is decoded into the arena beyond its used part as it is searched, the colon left
  // out; Reserve made room for a unit a byte. Between lines, only where the next one goes and its
  // number change.
  char16_t* start = arena_.get() + used_;
  std::uint32_t line = line_;
  while (at != end) {
    const unsigned char* const limit =
        static_cast<std::size_t>(end - at) > kWholeLine ? at + kWholeLine : end;
    char16_t* out = start;
    char16_t* split = nullptr;
    // Whether the line holds a space at all: only then may its texts need trimming.
    bool spaced = false;
    const unsigned char* from = at;
    bool cut = false;
    while (from < limit) {
      const unsigned byte = *from;
      if (byte > ':' && byte < 0x80) [[likely]] {
        *out++ = static_cast<char16_t>(byte);
        ++from;
      } else if (byte >= 0x80) {
        if (const char16_t unit = ThreeByteCharacter(from, end)) [[likely]] {
          *out++ = unit;
          spaced |= unit == u'\u3000';
          from += 3;
          continue;
        }
        const Utf8Character character = DecodeUtf8Character(from, end, atEnd);
        if (character.bytes == 0) {
          cut = true;
          break;
        }
        from += character.bytes;
        *out++ = character.unit[0];
        if (character.units == 2) *out++ = character.unit[1];
      } else if (byte == '\r' || byte == '\n') {
        break;
      } else {
        if (byte == ':' && split == nullptr) {
          split = out;
        } else {
          spaced |= byte == ' ';
          *out++ = static_cast<char16_t>(byte);
        }
        ++from;
      }
    }
    // A line that the end of the bytes cuts is left to the units, unless no bytes follow; so is a
    // line longer than a whole line may be.
    if (cut || (from >= limit && (limit != end || !atEnd))) break;
    if (split != nullptr && split != start) start = TakeLine(start, split, out, spaced, line);
    ++line;
    if (from == end) {
      at = end;
      break;
    }
    if (*from == '\n') {
      at = from + 1;
      continue;
    }
    if (from + 1 == end) {
      afterCarriageReturn_ = true;
      at = end;
      break;
    }
    at = from[1] == '\n' ? from + 2 : from + 1;
  }
  line_ = line;
  used_ = textStart_ = lastNonSpace_ = static_cast<std::size_t>(start - arena_.get());
  return at;
}

void EntryScanner::FeedUnits(std::u16string_view units) {
  Reserve(units.size());
  for (const char16_t unit : units) Put(unit);
}

DictionaryTexts EntryScanner::Finish() {
  if (phase_ == Phase::Korean) EndLine();
  DictionaryTexts texts;
  texts.arena.assign(arena_.get(), used_);
  texts.starts = std::move(starts_);
  texts.splits = std::move(splits_);
  return texts;
}

void EntryScanner::PutSeparatorOrSpace(char16_t unit) {
  // No unit of the line has come since the CR.
  const bool completesCarriageReturn = afterCarriageReturn_ && lineUnits_ == 0 && unit == u'\n';
  afterCarriageReturn_ = false;
  switch (unit) {
    case u'\r':
      afterCarriageReturn_ = true;
      EndLine();
      return;
    case u'\n':
      if (!completesCarriageReturn) EndLine();
      return;
    case u':':
      if (phase_ == Phase::Chinese) {
        Colon();
        return;
      }
      break;
    case u' ':
    case u'\u3000':
      PutSpace(unit);
      return;
    default:
      break;
  }
  PutCharacter(unit);
}

void EntryScanner::PutSpace(char16_t unit) {
  if (phase_ == Phase::Skipping) return;
  if (phase_ == Phase::Chinese && ++lineUnits_ >= kColonLimit) {
    phase_ = Phase::Skipping;
    return;
  }
  // Leading spaces are trimmed at once; a run of spaces longer than a text may be is held no
  // further, since a character after it makes the text too long.
  if (lastNonSpace_ == textStart_ || spaceRunTooLong_) return;
  if (used_ - lastNonSpace_ >= textLimit_) {
    spaceRunTooLong_ = true;
    return;
  }
  arena_[used_++] = unit;
}

void EntryScanner::Colon() {
  const std::size_t position = ++lineUnits_;
  if (position == 1 || position >= kColonLimit) {
    phase_ = Phase::Skipping;
    return;
  }
  if (splits_.size() == MAX_ENTRIES) {
    ++linesBeyondCapacity_;
    phase_ = Phase::Skipping;
    return;
  }
  if (chineseTooLong_) {
    tooLongLines_.push_back(line_);
    phase_ = Phase::Skipping;
    return;
  }
  used_ = lastNonSpace_;
  splits_.push_back(static_cast<std::uint32_t>(used_));
  phase_ = Phase::Korean;
  textStart_ = lastNonSpace_ = used_;
  textLimit_ = MAX_RESULT_LENGTH - READING_SEPARATOR.size();
  spaceRunTooLong_ = false;
}

void EntryScanner::TooLong() {
  if (phase_ == Phase::Chinese) {
    // Whether the line is an entry at all, its colon has yet to tell.
    chineseTooLong_ = true;
    spaceRunTooLong_ = false;
    used_ = lastNonSpace_ = textStart_;
    textLimit_ = 0;
    return;
  }
  tooLongLines_.push_back(line_);
  splits_.pop_back();
  phase_ = Phase::Skipping;
}

void EntryScanner::EndLine() {
  if (phase_ == Phase::Korean) {
    used_ = lastNonSpace_;
    starts_.push_back(static_cast<std::uint32_t>(used_));
    entryLines_.push_back(line_);
  }
  NextLine();
}

void EntryScanner::NextLine() {
  used_ = starts_.back();
  ++line_;
  phase_ = Phase::Chinese;
  lineUnits_ = 0;
  textStart_ = lastNonSpace_ = used_;
  textLimit_ = MAX_RESULT_LENGTH;
  spaceRunTooLong_ = false;
  chineseTooLong_ = false;
}

void EntryScanner::Reserve(std::size_t units) {
  // An entry takes two units at least, a character and the colon: the lists of entries are
  // given their room at once rather than grown as they fill.
  const std::size_t entries = std::min<std::size_t>(MAX_ENTRIES, splits_.size() + units / 2 + 1);
  starts_.reserve(entries + 1);
  splits_.reserve(entries);
  entryLines_.reserve(entries);
  if (used_ + units <= capacity_) return;
  const std::size_t capacity = std::max(used_ + units, capacity_ * 2);
  auto arena = std::make_unique_for_overwrite<char16_t[]>(capacity);
  if (used_ > 0) std::memcpy(arena.get(), arena_.get(), used_ * sizeof(char16_t));
  arena_ = std::move(arena);
  capacity_ = capacity;
}

}  // namespace zolvane
