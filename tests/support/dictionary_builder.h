// Builds small in-memory dictionaries for the conversion tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "dictionary/dictionary.h"

namespace zolvane {

inline Dictionary MakeDictionary(
    std::initializer_list<std::pair<std::u16string, std::u16string>> entries) {
  Dictionary dictionary;
  for (const auto& [chinese, korean] : entries) dictionary.Add(chinese, korean);
  return dictionary;
}

}  // namespace zolvane
