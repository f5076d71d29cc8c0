// The fifteen controls of the main window, created from the window's layout table and placed in
// twips at the window's DPI.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "window/layout.h"

namespace zolvane {

// A control's ID is its tab index, its place in CONTROL_LAYOUT, plus FIRST_CONTROL_ID. The IDs stay
// clear of IDOK and IDCANCEL, which the dialog keyboard sends for Enter and Esc.
inline constexpr int FIRST_CONTROL_ID = 100;

enum class ControlId : int {
  lblZolvane = FIRST_CONTROL_ID,
  lblC1,
  txtCInput,
  cmdC2K,
  cmdCClear,
  lblK1,
  txtKOutput,
  lblK2,
  txtKInput,
  cmdK2C,
  cmdKClear,
  lblC2,
  txtCOutput,
  cmdHelp,
  cmdQuit,
};

// Twips to pixels at `dpi`: 15 twips make one pixel at 96 DPI.
int Pixels(int twips, UINT dpi);

class Controls {
 public:
  // Creates all fifteen controls as children of `window`, in tab order, which Win32 takes from
  // the order of creation.
  explicit Controls(HWND window);
  Controls(const Controls&) = delete;
  Controls& operator=(const Controls&) = delete;
  ~Controls();

  HWND operator[](ControlId id) const;
  // The control with that window handle, if it is one of them.
  std::optional<ControlId> Find(HWND control) const;

  // Places and sizes every control and gives it the window's font, both at `dpi`.
  void LayOut(UINT dpi);

 private:
  std::array<HWND, CONTROL_COUNT> handles_{};
  HFONT font_ = nullptr;
};

bool IsButton(ControlId id);

}  // namespace zolvane
