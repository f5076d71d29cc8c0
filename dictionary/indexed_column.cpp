#include "dictionary/indexed_column.h"

#include <algorithm>
#include <functional>

namespace zolvane {
namespace {

constexpr std::size_t kMinimumSize = 16;

std::size_t ToSlot(std::int16_t entry) { return static_cast<std::size_t>(entry - 1); }

}  // namespace

void IndexedColumn::Append(std::u16string text) {
  if ((keyCount_ + 1) * 4 > keys_.size() * 3) Grow();
  // Both vectors grow together, so that neither push_back below can throw.
  if (texts_.size() == texts_.capacity()) {
    const std::size_t capacity = std::max(kMinimumSize, texts_.size() * 2);
    texts_.reserve(capacity);
    next_.reserve(capacity);
  }
  const std::uint32_t hash = Hash(text);
  Key& key = keys_[Probe(text, hash)];
  texts_.push_back(std::move(text));
  next_.push_back(0);
  const auto entry = static_cast<std::int16_t>(texts_.size());
  if (key.first == 0) {
    key = {hash, entry, entry};
    ++keyCount_;
  } else {
    next_[ToSlot(key.last)] = entry;
    key.last = entry;
  }
}

EntryList IndexedColumn::EntriesWith(std::u16string_view key) const {
  if (keys_.empty()) return {};
  return {next_.data(), keys_[Probe(key, Hash(key))].first};
}

std::uint32_t IndexedColumn::Hash(std::u16string_view text) {
  return static_cast<std::uint32_t>(std::hash<std::u16string_view>{}(text));
}

std::size_t IndexedColumn::Probe(std::u16string_view text, std::uint32_t hash) const {
  const std::size_t mask = keys_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Key& key = keys_[slot];
    if (key.first == 0 || (key.hash == hash && texts_[ToSlot(key.first)] == text)) return slot;
  }
}

void IndexedColumn::Grow() {
  std::vector<Key> grown(std::max(kMinimumSize, keys_.size() * 2));
  const std::size_t mask = grown.size() - 1;
  for (const Key& key : keys_) {
    if (key.first == 0) continue;
    std::size_t slot = key.hash & mask;
    while (grown[slot].first != 0) slot = (slot + 1) & mask;
    grown[slot] = key;
  }
  keys_ = std::move(grown);
}

}  // namespace zolvane
