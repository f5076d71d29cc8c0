// The table of (Chinese text, romanized reading) entries that both lookups search.
#pragma once

#include <cstdint>
#include <string_view>

#include "dictionary/indexed_column.h"

namespace zolvane {

inline constexpr int MAX_ENTRIES = 10000;

// Entries are numbered from 1 in the order they were added, duplicates kept.
class Dictionary {
 public:
  std::int16_t intEntryCount() const { return static_cast<std::int16_t>(strChinese_.Size()); }
  bool IsFull() const { return intEntryCount() >= MAX_ENTRIES; }

  // The texts of an entry, valid until the next Add; throw std::out_of_range for no entry.
  std::u16string_view strChinese(int entry) const { return strChinese_.TextAt(Slot(entry)); }
  std::u16string_view strKorean(int entry) const { return strKorean_.TextAt(Slot(entry)); }

  // Appends entry intEntryCount() + 1; returns false, adding nothing, when the table is full.
  bool Add(std::u16string_view chinese, std::u16string_view korean);

  // The numbers of the entries whose text equals `key` exactly, ascending: what a scan of the
  // column from the first entry to the last would find, without the scan. Valid until the next
  // Add.
  EntryList EntriesWithChinese(std::u16string_view key) const {
    return strChinese_.EntriesWith(key);
  }
  EntryList EntriesWithKorean(std::u16string_view key) const { return strKorean_.EntriesWith(key); }

  // The heap that the texts of both columns take, and that their indexes take.
  std::size_t TableBytes() const { return strChinese_.TableBytes() + strKorean_.TableBytes(); }
  std::size_t IndexBytes() const { return strChinese_.IndexBytes() + strKorean_.IndexBytes(); }

 private:
  static std::size_t Slot(int entry) { return static_cast<std::size_t>(entry - 1); }

  IndexedColumn strChinese_;
  IndexedColumn strKorean_;
};

}  // namespace zolvane
