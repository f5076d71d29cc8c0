#include "dictionary/dictionary.h"

namespace zolvane {

bool Dictionary::Add(std::u16string chinese, std::u16string korean) {
  if (IsFull()) return false;
  strChinese_.Append(std::move(chinese));
  strKorean_.Append(std::move(korean));
  return true;
}

}  // namespace zolvane
