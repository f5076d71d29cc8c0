// What a one-line input box takes from the keyboard and the clipboard.
#pragma once

#include <windows.h>

namespace zolvane {

// Pasted text enters the box with each line break made one space, and no more of it than the
// typing limit leaves room for, cut between whole characters. A character typed as a surrogate
// pair enters whole or not at all.
void KeepInputBoxOnOneLine(HWND box);

}  // namespace zolvane
