// One column of the Dictionary, with its entries grouped by text for lookups without a scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

// The numbers of the entries that share one text, ascending. It walks the column's chain of
// entries with that text and stays valid until the column changes.
class EntryList {
 public:
  class Iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::input_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const std::int16_t* next, int entry) : next_(next), entry_(entry) {}

    int operator*() const { return entry_; }
    Iterator& operator++() {
      entry_ = next_[entry_ - 1];
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return entry_ == other.entry_; }

   private:
    const std::int16_t* next_ = nullptr;
    int entry_ = 0;  // 0 past the last entry
  };

  EntryList() = default;
  EntryList(const std::int16_t* next, int first) : next_(next), first_(first) {}

  Iterator begin() const { return {next_, first_}; }
  Iterator end() const { return {next_, 0}; }
  bool empty() const { return first_ == 0; }

 private:
  const std::int16_t* next_ = nullptr;
  int first_ = 0;
};

// The texts of one column in entry order, and for each distinct text the chain of its entries,
// kept up to date as texts are appended. Holds at most INT16_MAX texts.
class IndexedColumn {
 public:
  std::size_t size() const { return texts_.size(); }
  const std::u16string& at(std::size_t slot) const { return texts_.at(slot); }

  // Appends the text of the next entry, number size() + 1.
  void Append(std::u16string text);

  // Every entry whose text equals `key` exactly, in entry order, duplicates included.
  EntryList EntriesWith(std::u16string_view key) const;

 private:
  // A distinct text: the entry that holds it first (0 marks a free slot), the entry that holds
  // it last, and its hash, which spares most string comparisons and all rehashing.
  struct Key {
    std::uint32_t hash = 0;
    std::int16_t first = 0;
    std::int16_t last = 0;
  };

  static std::uint32_t Hash(std::u16string_view text);
  // The slot that holds `text`, or the free slot where it belongs.
  std::size_t Probe(std::u16string_view text, std::uint32_t hash) const;
  void Grow();

  std::vector<std::u16string> texts_;
  // next_[entry - 1]: the next entry with the same text, 0 after the last one.
  std::vector<std::int16_t> next_;
  // Open addressing with linear probing; the size is a power of two, at most 3/4 full.
  std::vector<Key> keys_;
  std::size_t keyCount_ = 0;
};

}  // namespace zolvane
