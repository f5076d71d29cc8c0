#include "dictionary/text_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "dictionary/dictionary.h"

namespace zolvane {
namespace {

// Texts are mostly one character or one syllable: up to four code units are taken as one
// number, without a loop whose length a branch would have to guess.
constexpr std::size_t kShortText = 4;

// The units of a short text as one number, those beyond its end as 0. Units up to `readable`
// may be read, as in the arena up to its end.
std::uint64_t ShortTextNumber(std::u16string_view text, const char16_t* readable) {
  std::uint64_t number = 0;
  if (readable - text.data() >= static_cast<std::ptrdiff_t>(kShortText)) {
    std::memcpy(&number, text.data(), sizeof number);
    const std::uint64_t mask =
        text.size() == kShortText ? ~std::uint64_t{0} : (std::uint64_t{1} << 16 * text.size()) - 1;
    return number & mask;
  }
  for (std::size_t i = 0; i < text.size(); ++i) number |= std::uint64_t{text[i]} << 16 * i;
  return number;
}

constexpr std::uint64_t kFactor = 0x9E3779B97F4A7C15u;

// The end of Hash: `hash` holds what the units before the last four or fewer made of the text.
std::uint32_t FinishHash(std::uint64_t hash, std::uint64_t lastUnits) {
  hash = (hash ^ lastUnits) * kFactor;
  return static_cast<std::uint32_t>((hash ^ (hash >> 29)) * kFactor >> 32);
}

// Four code units at a time, each step multiplied and folded, then the high half of the last
// product: its low bits pick the slot and its high bits tag it, and both depend on every unit.
std::uint32_t Hash(std::u16string_view text, const char16_t* readable) {
  std::uint64_t hash = text.size() * kFactor;
  while (text.size() > kShortText) {
    std::uint64_t number = 0;
    std::memcpy(&number, text.data(), sizeof number);
    hash = (hash ^ number) * kFactor;
    hash ^= hash >> 29;
    text.remove_prefix(kShortText);
  }
  return FinishHash(hash, ShortTextNumber(text, readable));
}

std::uint32_t Tag(std::uint32_t hash) { return hash & 0xFFFF0000u; }

// Enough slots for `keys` distinct texts with the table at most 3/4 full.
std::size_t SlotsFor(std::size_t keys) {
  return std::max<std::size_t>(16, std::bit_ceil(keys + keys / 3 + 1));
}

// Texts are mostly a character or a syllable: a loop beats a call to compare them.
bool SameText(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

std::u16string_view TextOf(const DictionaryTexts& texts, Column column, std::size_t slot) {
  return column == Column::Chinese ? texts.Chinese(slot) : texts.Korean(slot);
}

// A key's text as AssignKeys compares it: a text of the same key has the same first units, hash
// and size, and a short text is no more than that. Held beside the slots, it spares a look into
// the arena, far off, for each text met again; its first entry's text stands for a long one,
// which is compared whole, and so may be told by the low bits of its size.
struct KeyText {
  std::uint64_t head;
  std::uint32_t hash;
  std::uint16_t size;
  std::uint16_t firstEntry;
};
static_assert(MAX_ENTRIES <= 0xFFFF);

}  // namespace

TextIndex::Keys TextIndex::AssignKeys(const DictionaryTexts& texts, Column column) {
  const std::size_t count = texts.Size();
  // At most 3/4 full when every text is distinct.
  slots_.assign(SlotsFor(count), 0);
  const std::size_t mask = slots_.size() - 1;
  Keys found;
  found.ofEntries.resize(count);
  std::uint16_t* const keys = found.ofEntries.data();
  // Each key's count and text, written in place as keys are found: there are no more keys than
  // entries.
  const auto counts = std::make_unique_for_overwrite<std::uint16_t[]>(count);
  const auto keyTexts = std::make_unique_for_overwrite<KeyText[]>(count);
  std::size_t keyCount = 0;
  const char16_t* const arena = texts.arena.data();
  const char16_t* const arenaEnd = arena + texts.arena.size();
  // Where the text of each entry in this column starts and ends in the arena.
  const std::uint32_t* const begins =
      column == Column::Chinese ? texts.starts.data() : texts.splits.data();
  const std::uint32_t* const ends =
      column == Column::Chinese ? texts.splits.data() : texts.starts.data() + 1;
  // A file sorted by this column repeats the text of the line before: the entries of such a run
  // are counted apart, since each addition to the count in its place would wait on the one before.
  std::uint16_t runKey = 0;
  std::size_t runLength = 0;
  std::u16string_view previous;
  std::uint64_t previousHead = 0;
  for (std::size_t entry = 0; entry < count; ++entry) {
    const std::u16string_view text(arena + begins[entry], ends[entry] - begins[entry]);
    // Its first four units as one number, which is all of a short text: worked out once for the
    // comparison with the line before and for the hash.
    const std::uint64_t head = ShortTextNumber(text.substr(0, kShortText), arenaEnd);
    const bool isShort = text.size() <= kShortText;
    if (text.size() == previous.size() && head == previousHead && runLength > 0 &&
        (isShort || SameText(text, previous))) {
      keys[entry] = runKey;
      ++runLength;
      continue;
    }
    if (runLength > 0) counts[runKey] = static_cast<std::uint16_t>(counts[runKey] + runLength);
    runLength = 1;
    previous = text;
    previousHead = head;
    found.longestText = std::max(found.longestText, text.size());
    const std::uint32_t hash =
        isShort ? FinishHash(text.size() * kFactor, head) : Hash(text, arenaEnd);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t value = slots_[slot];
      if (value == 0) {
        slots_[slot] = Tag(hash) | static_cast<std::uint32_t>(keyCount + 1);
        keyTexts[keyCount] = {head, hash, static_cast<std::uint16_t>(text.size()),
                              static_cast<std::uint16_t>(entry)};
        counts[keyCount] = 0;
        keys[entry] = runKey = static_cast<std::uint16_t>(keyCount++);
        break;
      }
      const std::uint16_t key = static_cast<std::uint16_t>((value & 0xFFFF) - 1);
      if (Tag(value) == Tag(hash) && keyTexts[key].head == head &&
          keyTexts[key].size == static_cast<std::uint16_t>(text.size()) &&
          (isShort || SameText(text, TextOf(texts, column, keyTexts[key].firstEntry)))) {
        keys[entry] = runKey = key;
        break;
      }
    }
  }
  if (runLength > 0) counts[runKey] = static_cast<std::uint16_t>(counts[runKey] + runLength);
  keyCount_ = keyCount;
  listStarts_.resize(keyCount_ + 1);
  listStarts_[0] = 0;
  std::copy(counts.get(), counts.get() + keyCount_, listStarts_.begin() + 1);
  if (keyCount_ > 0)
    found.mostEntriesOfAKey = *std::max_element(counts.get(), counts.get() + keyCount_);
  // A column of few distinct texts, such as the readings, is given a table of their size.
  if (SlotsFor(keyCount_) < slots_.size()) {
    slots_ = std::vector<std::uint32_t>(SlotsFor(keyCount_), 0);
    const std::size_t smallMask = slots_.size() - 1;
    for (std::size_t key = 0; key < keyCount_; ++key) {
      const std::uint32_t hash = keyTexts[key].hash;
      std::size_t slot = hash & smallMask;
      while (slots_[slot] != 0) slot = (slot + 1) & smallMask;
      slots_[slot] = Tag(hash) | static_cast<std::uint32_t>(key + 1);
    }
  }
  return found;
}

void TextIndex::ListEntries(std::span<const std::uint16_t> keys) {
  // Each key's count becomes where its entries start, one place on: listing them moves it on to
  // where they end, which is where the next key's start.
  std::uint16_t listed = 0;
  for (std::size_t key = 0; key < keyCount_; ++key) {
    const std::uint16_t count = listStarts_[key + 1];
    listStarts_[key + 1] = listed;
    listed = static_cast<std::uint16_t>(listed + count);
  }
  entries_.resize(listed);
  // Where the next entry of the key of the entry before goes is held apart while the key stays
  // the same, as it does line after line in a file sorted by this column: kept in its place, each
  // entry would wait on the one stored before it.
  std::int16_t entry = 0;
  std::uint16_t runKey = kLeftOut;
  std::uint16_t next = 0;
  for (const std::uint16_t key : keys) {
    if (key == kLeftOut) continue;
    if (key != runKey) {
      if (runKey != kLeftOut) listStarts_[runKey + 1u] = next;
      runKey = key;
      next = listStarts_[key + 1u];
    }
    entries_[next++] = ++entry;
  }
  if (runKey != kLeftOut) listStarts_[runKey + 1u] = next;
}

EntryList TextIndex::EntriesWith(std::u16string_view key, const DictionaryTexts& texts,
                                 Column column) const {
  if (keyCount_ == 0) return {};
  const std::uint32_t hash = Hash(key, key.data() + key.size());
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t value = slots_[slot];
    if (value == 0) return {};
    if (Tag(value) != Tag(hash)) continue;
    const std::size_t k = (value & 0xFFFF) - 1;
    const EntryList entries(entries_.data() + listStarts_[k], entries_.data() + listStarts_[k + 1]);
    // A key whose entries were all left out has no text left to compare: a text equal to it
    // ends at the free slot, and any other lies further on.
    if (!entries.empty() &&
        SameText(key, TextOf(texts, column, static_cast<std::size_t>(entries[0] - 1))))
      return entries;
  }
}

std::size_t TextIndex::Bytes() const {
  return slots_.capacity() * sizeof(std::uint32_t) +
         listStarts_.capacity() * sizeof(std::uint16_t) +
         entries_.capacity() * sizeof(std::int16_t);
}

}  // namespace zolvane
