// The table of (Chinese text, romanized reading) entries that both lookups search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_texts.h"
#include "dictionary/text_index.h"

namespace zolvane {

inline constexpr int MAX_ENTRIES = 10000;

// What follows each reading in the results of a Chinese text.
inline constexpr std::u16string_view READING_SEPARATOR = u"   ";

// The most characters that the results of one lookup may collect: the readings of one Chinese
// text, each with READING_SEPARATOR after it, or the Chinese texts of one reading. A window
// lays a result out in well under a second up to this length; the bundled dictionary's longest
// takes a ninth of it.
inline constexpr std::size_t MAX_RESULT_LENGTH = 1000;

// Entries are numbered from 1 in the order they were added, duplicates kept.
class Dictionary {
 public:
  std::int16_t intEntryCount() const { return static_cast<std::int16_t>(texts_.Size()); }
  bool IsFull() const { return intEntryCount() >= MAX_ENTRIES; }

  // The texts of an entry, valid until the next Add; throw std::out_of_range for no entry.
  std::u16string_view strChinese(int entry) const { return texts_.Chinese(Slot(entry)); }
  std::u16string_view strKorean(int entry) const { return texts_.Korean(Slot(entry)); }

  // Appends entry intEntryCount() + 1; returns false, adding nothing, when the table is full.
  // The indexes are built again, in bulk, at the next lookup.
  bool Add(std::u16string_view chinese, std::u16string_view korean);

  // Takes the entries of a loaded file, at most MAX_ENTRIES, in place of any before, and builds
  // both indexes. An entry that would make a lookup's results longer than MAX_RESULT_LENGTH,
  // with those of the entries before it, is left out and the entries after it move up; returns
  // the numbers that the entries left out have in `texts`.
  std::vector<int> Assign(DictionaryTexts texts);

  // The numbers of the entries whose text equals `key` exactly, ascending: what a scan of the
  // column from the first entry to the last would find, without the scan. Valid until the next
  // Add.
  EntryList EntriesWithChinese(std::u16string_view key) const {
    EnsureIndexed();
    return chinese_.EntriesWith(key, texts_, Column::Chinese);
  }
  EntryList EntriesWithKorean(std::u16string_view key) const {
    EnsureIndexed();
    return korean_.EntriesWith(key, texts_, Column::Korean);
  }

  // The heap that the texts of both columns take, and that their indexes take.
  std::size_t TableBytes() const;
  std::size_t IndexBytes() const { return chinese_.Bytes() + korean_.Bytes(); }

 private:
  std::size_t Slot(int entry) const {
    if (entry < 1 || entry > intEntryCount()) throw std::out_of_range("no such entry");
    return static_cast<std::size_t>(entry - 1);
  }
  void EnsureIndexed() const;

  DictionaryTexts texts_;
  // Built on the first lookup after an Add; a loaded file's are built at once.
  mutable TextIndex chinese_;
  mutable TextIndex korean_;
  mutable bool indexed_ = true;
};

}  // namespace zolvane
