// The two halves of the window: the direction of each, and its controls by name and by box.
#pragma once

#include "conversion/convert_request.h"
#include "window/services.h"

namespace zolvane {

struct WindowHalf {
  const char* name;
  Direction direction;
  TextBox input;
  TextBox output;
  const char* inputName;
  const char* convertName;
  const char* clearName;
  const char* outputName;
};

inline constexpr WindowHalf UPPER_HALF{"upper",
                                       Direction::ChineseToKorean,
                                       TextBox::txtCInput,
                                       TextBox::txtKOutput,
                                       "txtCInput",
                                       "cmdC2K",
                                       "cmdCClear",
                                       "txtKOutput"};
inline constexpr WindowHalf LOWER_HALF{"lower",
                                       Direction::KoreanToChinese,
                                       TextBox::txtKInput,
                                       TextBox::txtCOutput,
                                       "txtKInput",
                                       "cmdK2C",
                                       "cmdKClear",
                                       "txtCOutput"};

}  // namespace zolvane
