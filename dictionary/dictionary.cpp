#include "dictionary/dictionary.h"

namespace zolvane {

bool Dictionary::Add(std::u16string_view chinese, std::u16string_view korean) {
  if (IsFull()) return false;
  // The table has a fixed capacity: taking it at once spares growing it entry by entry.
  if (intEntryCount() == 0) {
    strChinese_.Reserve(MAX_ENTRIES);
    strKorean_.Reserve(MAX_ENTRIES);
  }
  strChinese_.Append(chinese);
  strKorean_.Append(korean);
  return true;
}

}  // namespace zolvane
