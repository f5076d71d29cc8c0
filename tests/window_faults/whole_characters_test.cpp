// The input boxes' validator, which keeps only whole characters.
#include "window/qt/whole_characters.h"

#include <gtest/gtest.h>

namespace zolvane {
namespace {

struct Case {
  const char16_t* input;
  int position;
  const char16_t* kept;
  int keptPosition;
};

TEST(WholeCharactersTest, DropsEverySurrogateWithoutItsPartner) {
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
  };
  const WholeCharacters validator;
  for (const Case& c : cases) {
    QString text = QString::fromUtf16(c.input);
    int position = c.position;
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(QValidator::Acceptable, validator.validate(text, position));
    EXPECT_EQ(QString::fromUtf16(c.kept), text);
    EXPECT_EQ(c.keptPosition, position);
  }
}

}  // namespace
}  // namespace zolvane
