// The size of the program's window: 8190 by 4950 twips, fifteen to a pixel.
#pragma once

namespace zolvane {

inline constexpr int WINDOW_WIDTH = 546;
inline constexpr int WINDOW_HEIGHT = 330;

}  // namespace zolvane
