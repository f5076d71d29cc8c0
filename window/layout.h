// The main window's layout: its client area and its fifteen controls, each with its name, kind,
// caption and place, in twips from the top left corner of the client area. Both front ends
// create their controls from this one table.
#pragma once

#include <array>
#include <string_view>

#include "conversion/user_texts.h"

namespace zolvane {

inline constexpr int CLIENT_WIDTH_TWIPS = 8190;
inline constexpr int CLIENT_HEIGHT_TWIPS = 4950;

// How many characters the user may type into an input box.
inline constexpr int INPUT_LIMIT = 100;

// The banner is a label with its text centred; a label captions the control that follows it.
// The input boxes hold one line, the output boxes many lines under a vertical scroll bar.
enum class ControlKind { Banner, Label, InputBox, OutputBox, Button };

struct ControlLayout {
  // The control's name, by which the front ends and its accessible texts know it.
  std::string_view name;
  ControlKind kind;
  std::u16string_view caption;
  int left;
  int top;
  int width;
  int height;
};

inline constexpr int CONTROL_COUNT = 15;

// In tab order.
inline constexpr std::array<ControlLayout, CONTROL_COUNT> CONTROL_LAYOUT{{
    {"lblZolvane", ControlKind::Banner, PROGRAM_TITLE, 240, 240, 7695, 255},
    {"lblC1", ControlKind::Label, CHINESE_CAPTION, 240, 720, 2295, 255},
    {"txtCInput", ControlKind::InputBox, u"", 240, 1080, 2295, 390},
    {"cmdC2K", ControlKind::Button, CONVERT_CAPTION, 240, 1680, 1095, 855},
    {"cmdCClear", ControlKind::Button, CLEAR_CAPTION, 1440, 1680, 1095, 855},
    {"lblK1", ControlKind::Label, KOREAN_CAPTION, 2760, 720, 5175, 255},
    {"txtKOutput", ControlKind::OutputBox, u"", 2760, 1080, 5175, 1455},
    {"lblK2", ControlKind::Label, KOREAN_CAPTION, 240, 2880, 2295, 255},
    {"txtKInput", ControlKind::InputBox, u"", 240, 3240, 2295, 390},
    {"cmdK2C", ControlKind::Button, CONVERT_CAPTION, 240, 3840, 1095, 855},
    {"cmdKClear", ControlKind::Button, CLEAR_CAPTION, 1440, 3840, 1095, 855},
    {"lblC2", ControlKind::Label, CHINESE_CAPTION, 2760, 2880, 5175, 255},
    {"txtCOutput", ControlKind::OutputBox, u"", 2760, 3240, 5175, 1455},
    {"cmdHelp", ControlKind::Button, HELP_CAPTION, 6720, 0, 735, 375},
    {"cmdQuit", ControlKind::Button, QUIT_CAPTION, 7440, 0, 735, 375},
}};

}  // namespace zolvane
