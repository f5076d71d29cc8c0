#include "dictionary/dictionary.h"

#include <limits>

namespace zolvane {
namespace {

// What the results of each key of one column have collected so far, in entry order. The total
// of the last key asked for is held apart, to be taken or not: a file sorted by the column adds
// to one key line after line, and each addition would wait on the one stored before it.
class ResultLengths {
 public:
  explicit ResultLengths(std::size_t keys) : totals_(keys) {}

  // What the results of `key` would come to with `length` more.
  std::size_t With(std::uint16_t key, std::size_t length) {
    if (key != lastKey_) {
      totals_[lastKey_] = static_cast<std::uint16_t>(lastTotal_);
      lastKey_ = key;
      lastTotal_ = totals_[key];
    }
    return lastTotal_ + length;
  }
  // Keeps `total`, at most MAX_RESULT_LENGTH, as that of the key last asked for.
  void Take(std::size_t total) { lastTotal_ = total; }

 private:
  std::vector<std::uint16_t> totals_;
  std::uint16_t lastKey_ = 0;
  std::size_t lastTotal_ = 0;
};
static_assert(MAX_RESULT_LENGTH <= 0xFFFF);

DictionaryTexts Without(const DictionaryTexts& texts, const std::vector<int>& leftOut) {
  DictionaryTexts kept;
  auto next = leftOut.begin();
  for (std::size_t slot = 0; slot < texts.Size(); ++slot) {
    if (next != leftOut.end() && static_cast<std::size_t>(*next) == slot + 1) {
      ++next;
      continue;
    }
    kept.splits.push_back(kept.starts.back() +
                          static_cast<std::uint32_t>(texts.Chinese(slot).size()));
    kept.arena.append(texts.Chinese(slot)).append(texts.Korean(slot));
    kept.starts.push_back(static_cast<std::uint32_t>(kept.arena.size()));
  }
  return kept;
}

void IndexEveryEntry(TextIndex& index, const DictionaryTexts& texts, Column column) {
  index.ListEntries(index.AssignKeys(texts, column).ofEntries);
}

}  // namespace

bool Dictionary::Add(std::u16string_view chinese, std::u16string_view korean) {
  if (IsFull()) return false;
  if (texts_.arena.size() + chinese.size() + korean.size() >
      std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("dictionary too long");
  }
  // The table has a fixed capacity: taking it at once spares growing it entry by entry.
  if (texts_.Size() == 0) {
    texts_.starts.reserve(MAX_ENTRIES + 1);
    texts_.splits.reserve(MAX_ENTRIES);
  }
  const std::size_t before = texts_.arena.size();
  try {
    texts_.arena.append(chinese).append(korean);
    texts_.splits.push_back(static_cast<std::uint32_t>(before + chinese.size()));
    texts_.starts.push_back(static_cast<std::uint32_t>(texts_.arena.size()));
  } catch (...) {
    texts_.arena.resize(before);
    texts_.splits.resize(texts_.starts.size() - 1);
    throw;
  }
  indexed_ = false;
  return true;
}

std::vector<int> Dictionary::Assign(DictionaryTexts texts) {
  texts_ = std::move(texts);
  TextIndex::Keys byChinese = chinese_.AssignKeys(texts_, Column::Chinese);
  TextIndex::Keys byKorean = korean_.AssignKeys(texts_, Column::Korean);
  std::vector<std::uint16_t>& chineseKeys = byChinese.ofEntries;
  std::vector<std::uint16_t>& koreanKeys = byKorean.ofEntries;
  std::vector<int> leftOut;
  // Most files come nowhere near the limit: no key has entries enough for even the longest texts
  // of the other column to make its results too long, and then none is left out.
  const bool mayBeTooLong =
      byChinese.mostEntriesOfAKey * (byKorean.longestText + READING_SEPARATOR.size()) >
          MAX_RESULT_LENGTH ||
      byKorean.mostEntriesOfAKey * byChinese.longestText > MAX_RESULT_LENGTH;
  ResultLengths readingsOfChinese(mayBeTooLong ? chinese_.KeyCount() : 0);
  ResultLengths chineseOfReading(mayBeTooLong ? korean_.KeyCount() : 0);
  for (std::size_t slot = 0; mayBeTooLong && slot < texts_.Size(); ++slot) {
    const std::size_t readings = readingsOfChinese.With(
        chineseKeys[slot], texts_.Korean(slot).size() + READING_SEPARATOR.size());
    const std::size_t chinese =
        chineseOfReading.With(koreanKeys[slot], texts_.Chinese(slot).size());
    if (readings > MAX_RESULT_LENGTH || chinese > MAX_RESULT_LENGTH) {
      leftOut.push_back(static_cast<int>(slot + 1));
      chinese_.LeaveOut(chineseKeys[slot]);
      korean_.LeaveOut(koreanKeys[slot]);
      chineseKeys[slot] = koreanKeys[slot] = TextIndex::kLeftOut;
      continue;
    }
    readingsOfChinese.Take(readings);
    chineseOfReading.Take(chinese);
  }
  if (!leftOut.empty()) texts_ = Without(texts_, leftOut);
  chinese_.ListEntries(chineseKeys);
  korean_.ListEntries(koreanKeys);
  texts_.arena.shrink_to_fit();
  texts_.starts.shrink_to_fit();
  texts_.splits.shrink_to_fit();
  indexed_ = true;
  return leftOut;
}

std::size_t Dictionary::TableBytes() const {
  return texts_.arena.capacity() * sizeof(char16_t) +
         (texts_.starts.capacity() + texts_.splits.capacity()) * sizeof(std::uint32_t);
}

void Dictionary::EnsureIndexed() const {
  if (indexed_) return;
  IndexEveryEntry(chinese_, texts_, Column::Chinese);
  IndexEveryEntry(korean_, texts_, Column::Korean);
  indexed_ = true;
}

}  // namespace zolvane
