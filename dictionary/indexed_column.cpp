#include "dictionary/indexed_column.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace zolvane {
namespace {

constexpr std::size_t kMinimumSlots = 16;

// FNV-1a over the code units, then MurmurHash3's finalizer so that the low bits, which pick
// the slot, depend on every unit; much cheaper than std::hash for texts of a few characters.
std::uint32_t Hash(std::u16string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char16_t unit : text) hash = (hash ^ unit) * 16777619u;
  hash ^= hash >> 16;
  hash *= 0x85EBCA6Bu;
  hash ^= hash >> 13;
  hash *= 0xC2B2AE35u;
  return hash ^ (hash >> 16);
}

// Enough slots for `keys` distinct texts with the table at most 3/4 full.
std::size_t SlotsFor(std::size_t keys) {
  return std::max(kMinimumSlots, std::bit_ceil(keys + keys / 3 + 1));
}

std::size_t ListIndex(std::int16_t slotValue) { return static_cast<std::size_t>(-slotValue - 1); }

}  // namespace

void IndexedColumn::Reserve(std::size_t count) {
  ends_.reserve(count);
  if (SlotsFor(count) > slots_.size()) Rehash(SlotsFor(count));
}

void IndexedColumn::Append(std::u16string_view text) {
  if (usedSlots_ + 1 > slots_.size() / 4 * 3) Rehash(slots_.size() * 2);
  const bool repeated = !ends_.empty() && TextOf(static_cast<std::int16_t>(Size())) == text;
  const std::size_t slot = repeated ? latestSlot_ : Probe(text, Hash(text));
  if (chars_.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("column too long");
  }
  const std::size_t entryCount = Size();
  const std::size_t charCount = chars_.size();
  try {
    // Texts are mostly a character or a syllable: a loop beats a call to copy them.
    for (const char16_t unit : text) chars_.push_back(unit);
    ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
    AddToSlot(slot, static_cast<std::int16_t>(Size()));
  } catch (...) {
    ends_.resize(entryCount);
    chars_.resize(charCount);
    throw;
  }
  latestSlot_ = slot;
}

EntryList IndexedColumn::EntriesWith(std::u16string_view key) const {
  if (slots_.empty()) return {};
  const std::size_t slot = Probe(key, Hash(key));
  const std::int16_t value = slots_[slot];
  if (value == 0) return {};
  if (value > 0) return {&slots_[slot], 1};
  const List& list = lists_[ListIndex(value)];
  return {listEntries_.data() + list.start, list.count};
}

std::size_t IndexedColumn::TableBytes() const {
  return chars_.capacity() * sizeof(char16_t) + ends_.capacity() * sizeof(std::uint32_t);
}

std::size_t IndexedColumn::IndexBytes() const {
  return slots_.capacity() * sizeof(std::int16_t) + lists_.capacity() * sizeof(List) +
         listEntries_.capacity() * sizeof(std::int16_t);
}

std::int16_t IndexedColumn::LatestEntryOf(std::int16_t slotValue) const {
  if (slotValue > 0) return slotValue;
  const List& list = lists_[ListIndex(slotValue)];
  return listEntries_[list.start + list.count - 1u];
}

std::size_t IndexedColumn::Probe(std::u16string_view text, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::int16_t value = slots_[slot];
    if (value == 0 || TextOf(LatestEntryOf(value)) == text) return slot;
  }
}

void IndexedColumn::Rehash(std::size_t slotCount) {
  std::vector<std::int16_t> rehashed(std::max(kMinimumSlots, slotCount));
  const std::size_t mask = rehashed.size() - 1;
  const std::int16_t latest = slots_.empty() ? 0 : slots_[latestSlot_];
  std::size_t latestSlot = 0;
  for (const std::int16_t value : slots_) {
    if (value == 0) continue;
    std::size_t slot = Hash(TextOf(LatestEntryOf(value))) & mask;
    while (rehashed[slot] != 0) slot = (slot + 1) & mask;
    rehashed[slot] = value;
    if (value == latest) latestSlot = slot;
  }
  slots_ = std::move(rehashed);
  latestSlot_ = latestSlot;
}

void IndexedColumn::AddToSlot(std::size_t slot, std::int16_t entry) {
  std::int16_t& value = slots_[slot];
  if (value == 0) {
    value = entry;
    ++usedSlots_;
    return;
  }
  if (value > 0) {
    // The text's second entry: its entries move from the slot into a list.
    const auto start = static_cast<std::uint32_t>(listEntries_.size());
    listEntries_.insert(listEntries_.end(), {value, entry});
    lists_.push_back({start, 2});
    value = static_cast<std::int16_t>(-static_cast<int>(lists_.size()));
    return;
  }
  List& list = lists_[ListIndex(value)];
  const std::size_t count = list.count;
  if ((count & (count - 1)) == 0) {
    // The list is full: it grows where it is when it ends the storage, else it moves to the end.
    const bool last = list.start + count == listEntries_.size();
    const std::size_t start = last ? list.start : listEntries_.size();
    listEntries_.resize(start + 2 * count);
    if (!last) {
      std::copy_n(listEntries_.data() + list.start, count, listEntries_.data() + start);
      list.start = static_cast<std::uint32_t>(start);
    }
  }
  listEntries_[list.start + count] = entry;
  list.count = static_cast<std::uint16_t>(count + 1);
}

}  // namespace zolvane
