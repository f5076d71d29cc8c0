#include "text/code_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace zolvane {
namespace {

TEST(CodePageTest, DecodesUtf8AndReplacesInvalidBytes) {
  const CodePage utf8("UTF-8");
  EXPECT_EQ(u"金:kim", utf8.Decode("\xE9\x87\x91:kim"));
  EXPECT_EQ(u"a\uFFFDb", utf8.Decode("a\xFF"
                                     "b"));
  EXPECT_EQ(u"\uFFFD\uFFFDA", utf8.Decode("\xE9\x87"
                                          "A"));              // each byte of a cut sequence
  EXPECT_EQ(u"x\uFFFD", utf8.Decode("x\xE9\x87"));            // cut at the very end
  EXPECT_EQ(u"\U00020000", utf8.Decode("\xF0\xA0\x80\x80"));  // outside the BMP: a pair
}

TEST(CodePageTest, StreamDecoderKeepsACharacterSplitBetweenPieces) {
  StreamDecoder decoder(CodePage("UTF-8"));
  std::u16string text;
  decoder.Feed("\xE9", text);
  decoder.Feed("\x87", text);
  decoder.Feed("\x91!", text);
  decoder.Finish(text);
  EXPECT_EQ(u"金!", text);
}

TEST(CodePageTest, RoundTripsALegacyCodePage) {
  const CodePage eucKr("EUC-KR");
  const std::string bytes = eucKr.Encode(u"金김");
  EXPECT_EQ("\xD1\xD1\xB1\xE8", bytes);
  EXPECT_EQ(u"金김", eucKr.Decode(bytes));
}

TEST(CodePageTest, EncodingAnUnrepresentableCharacterFails) {
  EXPECT_THROW(CodePage("ISO-8859-1").Encode(u"kim 金"), EncodingError);
  EXPECT_THROW(CodePage("UTF-8").Encode(u"\xD800"), EncodingError);  // a lone surrogate
  EXPECT_EQ("kim\r\n", CodePage("ISO-8859-1").Encode(u"kim\r\n"));
}

TEST(CodePageTest, UnknownCodePageIsRejected) {
  EXPECT_THROW(CodePage("NO-SUCH-CHARSET"), std::invalid_argument);
}

class ScopedLocaleEnvironment {
 public:
  explicit ScopedLocaleEnvironment(const char* value) {
    if (const char* old = getenv("LC_ALL")) saved_ = old;
    setenv("LC_ALL", value, 1);
  }
  ~ScopedLocaleEnvironment() {
    if (saved_) {
      setenv("LC_ALL", saved_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> saved_;
};

TEST(CodePageTest, TheCAndPosixLocalesCountAsUtf8) {
  for (const char* locale : {"C", "POSIX"}) {
    ScopedLocaleEnvironment environment(locale);
    EXPECT_EQ("UTF-8", CodePage::System().name()) << locale;
  }
}

}  // namespace
}  // namespace zolvane
