// Text of every kind that users paste into the input boxes, run through both Convert
// pipelines: nothing fails, every character lands where the cleaning rules put it.
#include <gtest/gtest.h>

#include <string>

#include "conversion/convert_request.h"
#include "tests/support/dictionary_entries.h"

namespace zolvane {
namespace {

// ASCII letters of both cases, digits, punctuation and spaces; full-width letters of both
// cases, digit and comma; a Chinese character, a Hangul syllable, a kana; a character outside
// the BMP (a surrogate pair), a lone lead and a lone trail surrogate, a tab; U+0130, which
// lower-cases to "i"; ideographic spaces inside and at both ends.
const std::u16string kEveryCharacterClass = std::u16string(u"\u3000 Kim 金ｋＫ１，\u3000가か") +
                                            u"\U00020000" + u"\xD800" + u"\t" + u"\xDC00" +
                                            u"\u0130! \u3000";

struct InputRow {
  const char* name;
  Direction direction;
  std::u16string tidied;
  std::u16string cleaned;
  Conversion conversion;
};

void PrintTo(const InputRow& row, std::ostream* out) { *out << row.name; }

class EveryCharacterClass : public testing::TestWithParam<InputRow> {};

TEST_P(EveryCharacterClass, PassesThroughTheConvertPipeline) {
  const InputRow& row = GetParam();
  const Dictionary dictionary = MakeDictionary(
      {{u"金", u"kim"}, {u"金", u"kum"}, {u"\U00020000", u"ka"}, {u"\t", u"tab"}, {u"李", u"i"}});
  const RequestSteps steps = RunConvertRequest(row.direction, kEveryCharacterClass, dictionary);
  EXPECT_EQ(row.tidied, steps.tidied);
  EXPECT_EQ(row.cleaned, steps.cleaned);
  EXPECT_EQ(row.conversion.found, steps.conversion.found);
  EXPECT_EQ(row.conversion.resultText, steps.conversion.resultText);
}

const std::u16string kTidied = std::u16string(u"kim 金ｋｋ１，\u3000가か") + u"\U00020000" +
                               u"\xD800" + u"\t" + u"\xDC00" + u"i!";

INSTANTIATE_TEST_SUITE_P(
    Rows, EveryCharacterClass,
    testing::Values(
        InputRow{
            "ChineseToKorean",
            Direction::ChineseToKorean,
            kTidied,
            std::u16string(u"金가か\U00020000") + u"\xD800" + u"\t" + u"\xDC00",
            {true, std::u16string(u"金：kim   kum   \r\n가：\r\nか：\r\n\U00020000：ka   \r\n") +
                       u"\xD800" + u"：\r\n\t：tab   \r\n" + u"\xDC00" + u"：\r\n"}},
        InputRow{"KoreanToChinese",
                 Direction::KoreanToChinese,
                 kTidied,
                 u"kim ka i ",
                 {true, u"kim：金\r\nka：\U00020000\r\ni：李\r\n"}}),
    [](const testing::TestParamInfo<InputRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zolvane
