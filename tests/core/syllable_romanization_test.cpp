// The reading of a Hangul syllable: Revised Romanization, then the program's normalizer.
#include "conversion/syllable_romanization.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace zolvane {
namespace {

class SyllableRomanizationTest
    : public testing::TestWithParam<std::pair<char16_t, std::u16string>> {};

TEST_P(SyllableRomanizationTest, IsWhatTheUsersTypingNormalizesTo) {
  EXPECT_EQ(GetParam().second, RomanizeSyllable(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Syllables, SyllableRomanizationTest,
                         testing::Values(std::pair{u'김', u"kim"},    // first g becomes k
                                         std::pair{u'금', u"keum"},   // eu
                                         std::pair{u'박', u"pak"},    // b becomes p, final ㄱ k
                                         std::pair{u'리', u"ri"},     // initial ㄹ r
                                         std::pair{u'이', u"i"},      // silent ㅇ
                                         std::pair{u'대', u"tae"},    // d becomes t
                                         std::pair{u'국', u"kuk"},    // g k, final k
                                         std::pair{u'강', u"kang"},   // final ng keeps its g
                                         std::pair{u'룡', u"ryong"},  // yo, ng
                                         std::pair{u'최', u"choe"},   // oe
                                         std::pair{u'신', u"sin"},    // final n
                                         std::pair{u'철', u"cheol"},  // eo, final l
                                         std::pair{u'까', u"kka"},    // tense kk
                                         std::pair{u'짜', u"jja"},    // tense jj
                                         std::pair{u'의', u"ui"},     // ui
                                         std::pair{u'괘', u"kwae"},   // wae
                                         std::pair{u'원', u"won"},    // wo
                                         std::pair{u'없', u"eop"}));  // final ㅄ p

TEST(SyllableRomanizationTest, RejectsWhatIsNotAPrecomposedSyllable) {
  EXPECT_THROW(RomanizeSyllable(u'ㄱ'), std::invalid_argument);
  EXPECT_THROW(RomanizeSyllable(u'金'), std::invalid_argument);
}

}  // namespace
}  // namespace zolvane
