#include "conversion/syllable_romanization.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "conversion/romanization.h"

namespace zolvane {
namespace {

constexpr char16_t kFirstSyllable = u'\uAC00';
constexpr int kVowelCount = 21;
constexpr int kFinalCount = 28;

// ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ
constexpr std::array<std::u16string_view, 19> kInitials = {
    u"g",  u"kk", u"n", u"d",  u"tt", u"r", u"m", u"b", u"pp", u"s",
    u"ss", u"",   u"j", u"jj", u"ch", u"k", u"t", u"p", u"h",
};

// ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅘ ㅙ ㅚ ㅛ ㅜ ㅝ ㅞ ㅟ ㅠ ㅡ ㅢ ㅣ
constexpr std::array<std::u16string_view, kVowelCount> kVowels = {
    u"a",  u"ae", u"ya", u"yae", u"eo", u"e",  u"yeo", u"ye", u"o",  u"wa", u"wae",
    u"oe", u"yo", u"u",  u"wo",  u"we", u"wi", u"yu",  u"eu", u"ui", u"i",
};

// none ㄱ ㄲ ㄳ ㄴ ㄵ ㄶ ㄷ ㄹ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ ㅁ ㅂ ㅄ ㅅ ㅆ ㅇ ㅈ ㅊ ㅋ ㅌ ㅍ ㅎ, each as it
// sounds at the end of a word.
constexpr std::array<std::u16string_view, kFinalCount> kFinals = {
    u"",  u"k", u"k", u"k", u"n", u"n", u"n", u"t",  u"l", u"k", u"m", u"l", u"l", u"l",
    u"p", u"l", u"m", u"p", u"p", u"t", u"t", u"ng", u"t", u"t", u"k", u"t", u"p", u"t",
};

}  // namespace

std::u16string RomanizeSyllable(char16_t syllable) {
  if (!IsHangulSyllable(syllable)) {
    throw std::invalid_argument("not a precomposed Hangul syllable");
  }
  const int index = syllable - kFirstSyllable;
  const auto initial = static_cast<std::size_t>(index / (kVowelCount * kFinalCount));
  const auto vowel = static_cast<std::size_t>(index / kFinalCount % kVowelCount);
  const auto final = static_cast<std::size_t>(index % kFinalCount);
  std::u16string reading(kInitials[initial]);
  reading.append(kVowels[vowel]).append(kFinals[final]);
  // One pass can leave work for a second: gyong becomes kyong, which becomes kyeong. Only a
  // reading that the normalizer leaves as it is can be found by typing it.
  std::u16string previous;
  do {
    previous = reading;
    NormalizeRomanization(reading);
  } while (reading != previous);
  return reading;
}

void RomanizeHangulSyllables(std::u16string& text) {
  if (std::none_of(text.begin(), text.end(), IsHangulSyllable)) return;
  std::u16string romanized;
  romanized.reserve(text.size() * 4);
  for (const char16_t c : text) {
    if (IsHangulSyllable(c)) {
      romanized.append(u" ").append(RomanizeSyllable(c)).append(u" ");
    } else {
      romanized.push_back(c);
    }
  }
  text = std::move(romanized);
}

}  // namespace zolvane
