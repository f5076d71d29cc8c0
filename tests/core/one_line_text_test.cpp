// What an input box keeps of the text that enters it: one line of whole characters.
#include "text/one_line_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zolvane {
namespace {

struct Case {
  std::u16string text;
  std::size_t caret;
  std::u16string kept;
  std::size_t keptCaret;
};

TEST(OneLineTextTest, DropsEverySurrogateWithoutItsPartnerAndMakesEachLineBreakASpace) {
  const Case cases[] = {
      {u"abc", 3, u"abc", 3},
      {u"a\U00020000b", 2, u"a\U00020000b", 2},  // a pair stays
      {u"ab\xD840", 3, u"ab", 2},                // the first half left by a cut
      {u"\xDC00"
       u"ab",
       3, u"ab", 2},  // a second half on its own
      {u"a\xD840"
       u"bc",
       1, u"abc", 1},                                  // after the caret: the caret stays
      {u"\xD840\xD840\xDC00", 3, u"\xD840\xDC00", 2},  // the second first half has a partner
      {u"\xDC00\xD840", 0, u"", 0},
      {u"a\r\nb", 4, u"a b", 3},                       // CR LF is one line break
      {u"a\r\nb", 1, u"a b", 1},                       // before the caret only
      {u"a\rb\nc\u2028d\u2029e", 9, u"a b c d e", 9},  // every kind of line break
      {u"a\n\rb", 4, u"a  b", 4},                      // LF CR is two
      {u"\r\n\r\n", 4, u"  ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    std::u16string text = c.text;
    std::size_t caret = c.caret;
    MakeOneLine(text, caret);
    EXPECT_EQ(c.kept, text);
    EXPECT_EQ(c.keptCaret, caret);
  }
}

}  // namespace
}  // namespace zolvane
