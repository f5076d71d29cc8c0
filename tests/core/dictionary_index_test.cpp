// The indexed lookups of the Dictionary give exactly what a scan of its column gives.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/load_dictionary.h"

namespace zolvane {
namespace {

enum class Column { Chinese, Korean };

const std::u16string& TextOf(const Dictionary& dictionary, Column column, int entry) {
  return column == Column::Chinese ? dictionary.strChinese(entry) : dictionary.strKorean(entry);
}

// One scan of a column, from the first entry to the last, noting under each text the entries
// that hold it: for every key, what a scan for that key alone would find.
std::map<std::u16string, std::vector<int>> Scan(const Dictionary& dictionary, Column column) {
  std::map<std::u16string, std::vector<int>> entries;
  for (int entry = 1; entry <= dictionary.intEntryCount(); ++entry) {
    entries[TextOf(dictionary, column, entry)].push_back(entry);
  }
  return entries;
}

std::vector<int> Lookup(const Dictionary& dictionary, Column column, std::u16string_view key) {
  const EntryList entries = column == Column::Chinese ? dictionary.EntriesWithChinese(key)
                                                      : dictionary.EntriesWithKorean(key);
  return {entries.begin(), entries.end()};
}

// Every text of either column, looked up in both columns, and a few texts that no entry holds.
void ExpectLookupsMatchScans(const Dictionary& dictionary) {
  std::set<std::u16string> keys = {u"", u"\uFFFF", u"\xDC00", u"never a key"};
  for (int entry = 1; entry <= dictionary.intEntryCount(); ++entry) {
    keys.insert(dictionary.strChinese(entry));
    keys.insert(dictionary.strKorean(entry));
  }
  for (const Column column : {Column::Chinese, Column::Korean}) {
    const auto scanned = Scan(dictionary, column);
    for (const std::u16string& key : keys) {
      const auto found = scanned.find(key);
      const std::vector<int> expected = found == scanned.end() ? std::vector<int>{} : found->second;
      ASSERT_EQ(expected, Lookup(dictionary, column, key))
          << "entries " << dictionary.intEntryCount() << ", key of " << key.size()
          << " code units, " << (column == Column::Chinese ? "Chinese" : "Korean") << " column";
    }
  }
}

// Texts drawn so that many repeat: empty ones, surrogate pairs, lone surrogates, texts of two
// characters, and near misses of one another ("k", "K", "kim", "ki").
std::u16string RandomText(std::mt19937& random) {
  static const std::u16string kEdgeCases[] = {
      u"", u"k", u"K", u"ki", u"kim", u"ri i", u"\t", u"金山", u"\U00020000", u"\xD800", u"\xDC00",
  };
  const std::uint32_t kind = random() % 8;
  if (kind == 0) return kEdgeCases[random() % std::size(kEdgeCases)];
  const auto bmp = static_cast<char16_t>(0x4E00 + random() % 3000);
  if (kind == 1) return {bmp, static_cast<char16_t>(0x4E00 + random() % 3000)};
  if (kind == 2) return {char16_t(0xD840), static_cast<char16_t>(0xDC00 + random() % 300)};
  return {bmp};
}

TEST(DictionaryIndexTest, AnEmptyTextIsAKeyLikeAnyOther) {
  Dictionary dictionary;
  dictionary.Add(u"金", u"kim");
  dictionary.Add(u"", u"");
  dictionary.Add(u"金", u"");
  EXPECT_EQ((std::vector<int>{2}), Lookup(dictionary, Column::Chinese, u""));
  EXPECT_EQ((std::vector<int>{2, 3}), Lookup(dictionary, Column::Korean, u""));
  EXPECT_EQ((std::vector<int>{1, 3}), Lookup(dictionary, Column::Chinese, u"金"));
  EXPECT_TRUE(dictionary.EntriesWithKorean(u"kum").empty());
  EXPECT_TRUE(Dictionary().EntriesWithChinese(u"").empty());
}

TEST(DictionaryIndexTest, MatchesTheScanWhileAGeneratedDictionaryFillsUp) {
  std::mt19937 random(20240601);
  Dictionary dictionary;
  ExpectLookupsMatchScans(dictionary);
  for (const int size : {1, 2, 12, 13, 25, 100, 1000, MAX_ENTRIES}) {
    while (dictionary.intEntryCount() < size) {
      dictionary.Add(RandomText(random), RandomText(random));
    }
    ExpectLookupsMatchScans(dictionary);
  }
}

TEST(DictionaryIndexTest, MatchesTheScanForTheEdgeCaseFixture) {
  Dictionary dictionary;
  ASSERT_EQ(LoadStatus::Loaded,
            LoadDictionary(dictionary, ZOLVANE_FIXTURES_DIR "/edge_cases.DAT", CodePage("UTF-8")));
  ExpectLookupsMatchScans(dictionary);
}

TEST(DictionaryIndexTest, MatchesTheScanForTheBundledDictionary) {
#ifdef ZOLVANE_BUNDLED_DICTIONARY
  Dictionary dictionary;
  ASSERT_EQ(LoadStatus::Loaded,
            LoadDictionary(dictionary, ZOLVANE_BUNDLED_DICTIONARY, CodePage("UTF-8")));
  ASSERT_GT(dictionary.intEntryCount(), 0);
  ExpectLookupsMatchScans(dictionary);
#else
  GTEST_SKIP() << "data/ZOLVANE.DAT did not exist when the build was configured";
#endif
}

}  // namespace
}  // namespace zolvane
