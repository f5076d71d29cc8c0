// In-memory dictionaries made from lists of entries, and the entries of a dictionary as a list,
// for the tests and the fuzzers.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary.h"

namespace zolvane {

// Pairs of Chinese text and reading, in file order.
using EntryPairs = std::vector<std::pair<std::u16string, std::u16string>>;

// `entries`: a list of pairs as above, or any range of such pairs.
template <typename Entries>
Dictionary MakeDictionary(const Entries& entries) {
  Dictionary dictionary;
  for (const auto& [chinese, korean] : entries) dictionary.Add(chinese, korean);
  return dictionary;
}

inline Dictionary MakeDictionary(
    std::initializer_list<std::pair<std::u16string, std::u16string>> entries) {
  return MakeDictionary<decltype(entries)>(entries);
}

inline EntryPairs EntriesOf(const Dictionary& dictionary) {
  EntryPairs entries;
  for (int entry = 1; entry <= dictionary.intEntryCount(); ++entry) {
    entries.emplace_back(dictionary.strChinese(entry), dictionary.strKorean(entry));
  }
  return entries;
}

}  // namespace zolvane
