// One column of the Dictionary, with its entries grouped by text for lookups without a scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

// The numbers of the entries that share one text, ascending. Valid until the column changes.
using EntryList = std::span<const std::int16_t>;

// The texts of one column in entry order, stored one after another, and for each distinct text
// the list of its entries, kept up to date as texts are appended. Holds at most INT16_MAX texts.
class IndexedColumn {
 public:
  std::size_t Size() const { return ends_.size(); }
  // The text of entry `slot` + 1, valid until the column changes; throws std::out_of_range when
  // there is no such entry.
  std::u16string_view TextAt(std::size_t slot) const {
    if (slot >= ends_.size()) throw std::out_of_range("no such entry");
    return TextOf(static_cast<std::int16_t>(slot + 1));
  }

  // Makes room for `count` texts and for as many distinct ones in the index.
  void Reserve(std::size_t count);

  // Appends the text of the next entry, number Size() + 1. When it throws (out of memory), the
  // column is as it was.
  void Append(std::u16string_view text);

  // Every entry whose text equals `key` exactly, in entry order, duplicates included.
  EntryList EntriesWith(std::u16string_view key) const;

  // The heap that the texts take, and that the index over them takes.
  std::size_t TableBytes() const;
  std::size_t IndexBytes() const;

 private:
  // An entry list of more than one entry: where it starts in listEntries_ and how long it is; it
  // has room for the next power of two of entries.
  struct List {
    std::uint32_t start = 0;
    std::uint16_t count = 0;
  };

  std::u16string_view TextOf(std::int16_t entry) const {
    const auto slot = static_cast<std::size_t>(entry - 1);
    const std::uint32_t start = slot == 0 ? 0 : ends_[slot - 1];
    return {chars_.data() + start, ends_[slot] - start};
  }
  // The latest entry with the text of a used slot: the one most likely still in the cache.
  std::int16_t LatestEntryOf(std::int16_t slotValue) const;
  // The slot that holds `text`, or the free slot where it belongs.
  std::size_t Probe(std::u16string_view text, std::uint32_t hash) const;
  void Rehash(std::size_t slotCount);
  void AddToSlot(std::size_t slot, std::int16_t entry);

  std::vector<char16_t> chars_;
  // ends_[i]: where text i + 1 ends in chars_; it starts where the one before ends.
  std::vector<std::uint32_t> ends_;
  // Open addressing with linear probing, at most 3/4 full, a power of two in size. A slot holds
  // 0 when free, the entry when one entry has the text, and -(i + 1) when the entries are
  // lists_[i]; a list of one is the slot itself.
  std::vector<std::int16_t> slots_;
  std::size_t usedSlots_ = 0;
  std::vector<List> lists_;
  std::vector<std::int16_t> listEntries_;
  // The slot of the latest text: a file sorted by this column repeats it line after line.
  std::size_t latestSlot_ = 0;
};

}  // namespace zolvane
