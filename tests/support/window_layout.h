// The window as a user sees it at 96 DPI: its size, 8190 by 4950 twips, and where each of its
// controls stands, in twips, fifteen to a pixel. The front ends' tests hold their real controls
// against this table.
#pragma once

#include <array>

namespace zolvane {

inline constexpr int WINDOW_WIDTH = 546;
inline constexpr int WINDOW_HEIGHT = 330;

struct LaidOutControl {
  const char* name;
  const char* caption;  // empty for the text boxes
  int left;
  int top;
  int width;
  int height;
};

// In tab order.
inline constexpr std::array<LaidOutControl, 15> WINDOW_LAYOUT{{
    {"lblZolvane", "Zolvane", 240, 240, 7695, 255},
    {"lblC1", "Chinese", 240, 720, 2295, 255},
    {"txtCInput", "", 240, 1080, 2295, 390},
    {"cmdC2K", "Convert", 240, 1680, 1095, 855},
    {"cmdCClear", "Clear", 1440, 1680, 1095, 855},
    {"lblK1", "Korean", 2760, 720, 5175, 255},
    {"txtKOutput", "", 2760, 1080, 5175, 1455},
    {"lblK2", "Korean", 240, 2880, 2295, 255},
    {"txtKInput", "", 240, 3240, 2295, 390},
    {"cmdK2C", "Convert", 240, 3840, 1095, 855},
    {"cmdKClear", "Clear", 1440, 3840, 1095, 855},
    {"lblC2", "Chinese", 2760, 2880, 5175, 255},
    {"txtCOutput", "", 2760, 3240, 5175, 1455},
    {"cmdHelp", "Help", 6720, 0, 735, 375},
    {"cmdQuit", "Quit", 7440, 0, 735, 375},
}};

}  // namespace zolvane
