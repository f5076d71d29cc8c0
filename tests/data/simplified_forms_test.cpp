// What the bundled dictionary takes from the parsed data: its parts, merged readings, the
// simplified forms that fit, and the failure when the characters with readings do not fit.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/bundled_dictionary.h"

namespace zolvane {
namespace {

constexpr auto E = SourceClass::Education;
constexpr auto BASIC = SourceClass::BasicSet;
constexpr auto NAMES = SourceClass::PersonalNames;

std::vector<std::u16string> ReadingsOf(const std::vector<Entry>& entries, char32_t character) {
  std::vector<std::u16string> readings;
  for (const Entry& entry : entries) {
    if (entry.character == character) readings.push_back(entry.reading);
  }
  return readings;
}

// The characters of a part, each once, by code point.
std::u32string Characters(const std::vector<Entry>& entries) {
  std::set<char32_t> characters;
  for (const Entry& entry : entries) characters.insert(entry.character);
  return {characters.begin(), characters.end()};
}

TEST(BundledDictionaryTest, CompatibilityIdeographsFormTheirOwnPart) {
  DictionaryInput input;
  input.readings = {{U'豈', {{u'개', BASIC}}}, {U'\uF900', {{u'개', BASIC}}}};
  const BundledDictionary dictionary = BuildBundledDictionary(input);
  EXPECT_EQ((std::vector<Entry>{{U'豈', u"kae"}}), dictionary.unified);
  EXPECT_EQ((std::vector<Entry>{{U'\uF900', u"kae"}}), dictionary.compatibility);
}

TEST(BundledDictionaryTest, SyllablesThatRomanizeAlikeGiveOneReadingWithTheBetterClass) {
  // 배 and 패 are both "pae"; the merged reading takes 패's class and so comes before ka.
  DictionaryInput input;
  input.readings = {{U'丁', {{u'배', NAMES}, {u'가', BASIC}, {u'패', E}}}};
  EXPECT_EQ((std::vector<std::u16string>{u"pae", u"ka"}),
            ReadingsOf(BuildBundledDictionary(input).unified, U'丁'));
}

TEST(BundledDictionaryTest, SimplifiedFormsBorrowReadingsMostUsedFirstAsManyAsFit) {
  DictionaryInput input;
  input.readings = {
      {U'學', {{u'학', E}}},
      {U'龍', {{u'룡', E}, {u'용', BASIC}}},
      {U'發', {{u'발', E}}},
      {U'髮', {{u'발', BASIC}}},
      {U'鳥', {{u'조', E}}},
      {U'学', {{u'학', NAMES}}},  // a simplified form with a reading of its own
  };
  input.simplifications = {
      {U'學', U'学'}, {U'發', U'发'}, {U'髮', U'发'}, {U'龍', U'龙'}, {U'鳥', U'鸟'}};
  input.hanjaList = {{u'룡', {U'竜', U'龍'}}};
  input.frequencies = {{U'发', 120}, {U'学', 5000}};
  // Seven lines of characters with readings of their own come first. Then 发, the one form with a
  // frequency, reading "pal" once for both of its traditional forms; then 龙, whose traditional
  // form libhangul lists; then 鸟.
  const auto simplified = [&](int limit) {
    return Characters(BuildBundledDictionary(input, limit).simplified);
  };
  EXPECT_EQ(U"", simplified(7));
  EXPECT_EQ(U"发", simplified(8));
  EXPECT_EQ(U"发", simplified(9));  // 龙 needs two lines; 鸟 does not jump the queue
  EXPECT_EQ(U"发龙", simplified(10));
  EXPECT_EQ(U"发鸟龙", simplified(11));

  const BundledDictionary dictionary = BuildBundledDictionary(input, 11);
  EXPECT_EQ((std::vector<std::u16string>{u"pal"}), ReadingsOf(dictionary.simplified, U'发'));
  EXPECT_EQ((std::vector<std::u16string>{u"ryong", u"yong"}),
            ReadingsOf(dictionary.simplified, U'龙'));
  EXPECT_EQ((std::vector<std::u16string>{u"hak"}), ReadingsOf(dictionary.unified, U'学'));
}

TEST(BundledDictionaryTest, FailsWhenTheCharactersWithReadingsAloneDoNotFit) {
  DictionaryInput input;
  input.readings = {{U'丁', {{u'정', E}, {u'쟁', BASIC}}}, {U'\uF900', {{u'개', BASIC}}}};
  input.simplifications = {{U'丁', U'丂'}};
  EXPECT_THROW(BuildBundledDictionary(input, 2), DictionaryDoesNotFit);
  const BundledDictionary exact = BuildBundledDictionary(input, 3);
  EXPECT_TRUE(exact.simplified.empty());
  EXPECT_EQ(1u, exact.compatibility.size());
}

}  // namespace
}  // namespace zolvane
