// Code pages by name on Windows.
#include <gtest/gtest.h>

#include "text/code_page.h"

namespace zolvane {
namespace {

TEST(CodePageTest, TakesUtf8AndTheSingleAndDoubleByteCodePagesByNumber) {
  for (const char* name : {"UTF-8", "utf-8", "CP1252", "cp949", "CP932", "CP65001"}) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(CodePage{name});
  }
  // Unknown, malformed, or of a kind that an ANSI code page never is (UTF-16, ISO-2022-JP,
  // GB18030).
  for (const char* name :
       {"CP", "CP1252x", "CP-1", "1252", "EUC-KR", "CP99999", "CP1200", "CP50220", "CP54936"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(CodePage{name}, std::invalid_argument);
  }
}

// So that programs that expect the ANSI code page read a UTF-8 file right.
TEST(CodePageTest, AUtf8TextFileStartsWithAByteOrderMark) {
  EXPECT_EQ("\xEF\xBB\xBF\xE9\x87\x91\r\n", CodePage("UTF-8").EncodeTextFile(u"金\r\n"));
  EXPECT_EQ("\xD1\xD1\r\n", CodePage("CP949").EncodeTextFile(u"金\r\n"));
  EXPECT_EQ("", CodePage("CP1252").EncodeTextFile(u""));
}

}  // namespace
}  // namespace zolvane
