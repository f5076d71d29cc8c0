// Pasted lines entering a one-line input box.
#include "window/one_line.h"

#include <gtest/gtest.h>

namespace zolvane {
namespace {

struct Case {
  const char* name;
  std::u16string_view text;
  std::u16string_view joined;
};

// CR LF in that order is one break, while LF CR is two and gives two spaces. Breaks at the ends
// become spaces too and are not trimmed.
TEST(JoinLines, MakesEachLineBreakOneSpace) {
  const Case cases[] = {
      {"no line break", u"金 山", u"金 山"},
      {"CR LF is one break", u"金\r\n山", u"金 山"},
      {"CR and LF alone", u"金\r山\n今", u"金 山 今"},
      {"LF CR is two breaks", u"金\n\r山", u"金  山"},
      {"Unicode line and paragraph separators", u"金\u2028山\u2029", u"金 山 "},
      {"breaks at both ends", u"\r\nkim\r\n", u" kim "},
      {"a tab stays", u"kim\tlee", u"kim\tlee"},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, as the cases share one expectation.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.joined, JoinLines(c.text));
  }
}

}  // namespace
}  // namespace zolvane
