// One Convert request of a half: the steps that the window's handlers and the companion run.
#pragma once

#include <string>
#include <string_view>

#include "conversion/result_lines.h"
#include "dictionary/dictionary.h"

namespace zolvane {

enum class Direction { ChineseToKorean, KoreanToChinese };

// What each step of a request produced.
struct RequestSteps {
  // The input trimmed and lower-cased. A request whose tidied text is empty ends there, with
  // nothing cleaned and nothing found.
  std::u16string tidied;
  // StripSymbols for the upper half. For the lower one NormalizeRomanization, once each Hangul
  // syllable has become its reading: 김 박 is cleaned to "kim pak".
  std::u16string cleaned;
  // The half's lookup of the first ten units of the cleaned text.
  Conversion conversion;
};

// Shows the steps of a request while it runs; by default nothing is shown.
class RequestView {
 public:
  virtual ~RequestView() = default;

  // Shows a tidied text that is not empty and returns the text that is then cleaned.
  virtual std::u16string ShowTidied(std::u16string_view tidied) { return std::u16string(tidied); }

  // Shows the cleaned text before it is looked up.
  virtual void ShowCleaned(std::u16string_view /*cleaned*/) {}
};

RequestSteps RunConvertRequest(Direction direction, std::u16string_view input,
                               const Dictionary& dictionary, RequestView& view);
RequestSteps RunConvertRequest(Direction direction, std::u16string_view input,
                               const Dictionary& dictionary);

}  // namespace zolvane
