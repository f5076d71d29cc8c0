// The table of (Chinese text, romanized reading) entries that both lookups search.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

  // The numbers of the entries whose text equals `key` exactly, ascending.
  std::vector<int> EntriesWithChinese(std::u16string_view key) const;
  std::vector<int> EntriesWithKorean(std::u16string_view key) const;

 private:
  static std::size_t Slot(int entry) { return static_cast<std::size_t>(entry - 1); }

  std::vector<std::u16string> strChinese_;
  std::vector<std::u16string> strKorean_;
};

}  // namespace zolvane
