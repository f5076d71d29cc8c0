#include "dictionary/dictionary.h"

namespace zolvane {
namespace {

std::vector<int> EntriesEqualTo(const std::vector<std::u16string>& column,
                                std::u16string_view key) {
  std::vector<int> entries;
  for (std::size_t slot = 0; slot < column.size(); ++slot) {
    if (column[slot] == key) entries.push_back(static_cast<int>(slot) + 1);
  }
  return entries;
}

}  // namespace

bool Dictionary::Add(std::u16string chinese, std::u16string korean) {
  if (IsFull()) return false;
  strChinese_.push_back(std::move(chinese));
  strKorean_.push_back(std::move(korean));
  return true;
}

std::vector<int> Dictionary::EntriesWithChinese(std::u16string_view key) const {
  return EntriesEqualTo(strChinese_, key);
}

std::vector<int> Dictionary::EntriesWithKorean(std::u16string_view key) const {
  return EntriesEqualTo(strKorean_, key);
}

}  // namespace zolvane
