// The table of (Chinese text, romanized reading) entries that both lookups search.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/indexed_column.h"

namespace zolvane {

inline constexpr int MAX_ENTRIES = 10000;

// Entries are numbered from 1 in the order they were added, duplicates kept.
class Dictionary {
 public:
  std::int16_t intEntryCount() const { return static_cast<std::int16_t>(strChinese_.size()); }
  bool IsFull() const { return intEntryCount() >= MAX_ENTRIES; }

  const std::u16string& strChinese(int entry) const { return strChinese_.at(Slot(entry)); }
  const std::u16string& strKorean(int entry) const { return strKorean_.at(Slot(entry)); }

  // Appends entry intEntryCount() + 1; returns false, adding nothing, when the table is full.
  bool Add(std::u16string chinese, std::u16string korean);

  // The numbers of the entries whose text equals `key` exactly, ascending: what a scan of the
  // column from the first entry to the last would find, without the scan.
  EntryList EntriesWithChinese(std::u16string_view key) const {
    return strChinese_.EntriesWith(key);
  }
  EntryList EntriesWithKorean(std::u16string_view key) const { return strKorean_.EntriesWith(key); }

 private:
  static std::size_t Slot(int entry) { return static_cast<std::size_t>(entry - 1); }

  IndexedColumn strChinese_;
  IndexedColumn strKorean_;
};

}  // namespace zolvane
