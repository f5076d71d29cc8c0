#include "window/win32/controls.h"

#include <commctrl.h>

#include <algorithm>

#include "conversion/user_texts.h"
#include "window/win32/accessible_name.h"
#include "window/win32/wide_text.h"

namespace zolvane {
namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kFontPoints = 12;
constexpr int kPointsPerInch = 72;

constexpr std::size_t Index(ControlId id) {
  return static_cast<std::size_t>(static_cast<int>(id) - FIRST_CONTROL_ID);
}

static_assert(CONTROL_LAYOUT[Index(ControlId::cmdQuit)].name == "cmdQuit",
              "ControlId follows the layout's tab order");

struct WindowClass {
  const wchar_t* name;
  DWORD style;
  DWORD extendedStyle;
};

// Labels take no access keys; the output boxes wrap their lines, as they have no horizontal
// scroll bar, and keep Enter as a line break.
WindowClass ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Banner:
      return {WC_STATICW, SS_CENTER | SS_NOPREFIX, 0};
    case ControlKind::Label:
      return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::InputBox:
      return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::OutputBox:
      return {WC_EDITW, WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
              WS_EX_CLIENTEDGE};
    case ControlKind::Button:
      return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0};
  }
  return {};
}

HWND Create(HWND window, ControlId id) {
  const ControlLayout& layout = CONTROL_LAYOUT[Index(id)];
  const WindowClass windowClass = ClassOf(layout.kind);
  HWND control = CreateWindowExW(
      windowClass.extendedStyle, windowClass.name, ToWide(layout.caption).c_str(),
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | windowClass.style, 0, 0, 0, 0, window,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
  if (layout.kind == ControlKind::InputBox) {
    SendMessageW(control, EM_SETLIMITTEXT, INPUT_LIMIT, 0);
  } else if (layout.kind == ControlKind::OutputBox) {
    // The default limit of 32,767 characters would make a long session's results stop arriving.
    SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
  }
  return control;
}

// Arial 12 point, normal weight, character set 0. Windows' font linking of Arial supplies the
// Chinese characters and Hangul, in the edit and static controls alike.
HFONT CreateWindowFont(UINT dpi) {
  return CreateFontW(-MulDiv(kFontPoints, static_cast<int>(dpi), kPointsPerInch), 0, 0, 0,
                     FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
}

}  // namespace

int Pixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch); }

bool IsButton(ControlId id) { return CONTROL_LAYOUT[Index(id)].kind == ControlKind::Button; }

Controls::Controls(HWND window) {
  for (std::size_t index = 0; index < CONTROL_COUNT; ++index) {
    HWND control = Create(window, static_cast<ControlId>(FIRST_CONTROL_ID + index));
    GiveAccessibleTexts(control, AccessibleTextsOf(CONTROL_LAYOUT[index].name));
    handles_[index] = control;
  }
  // Created first, the banner would lie over Help and Quit; they are drawn in front of it. Its
  // place in the stacking order does not matter to the tab order, since it takes no focus.
  SetWindowPos((*this)[ControlId::lblZolvane], HWND_BOTTOM, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

Controls::~Controls() {
  if (font_ != nullptr) DeleteObject(font_);
}

HWND Controls::operator[](ControlId id) const { return handles_[Index(id)]; }

std::optional<ControlId> Controls::Find(HWND control) const {
  const auto found = std::find(handles_.begin(), handles_.end(), control);
  if (found == handles_.end() || control == nullptr) return std::nullopt;
  return static_cast<ControlId>(FIRST_CONTROL_ID + (found - handles_.begin()));
}

void Controls::LayOut(UINT dpi) {
  HFONT font = CreateWindowFont(dpi);
  for (std::size_t index = 0; index < CONTROL_COUNT; ++index) {
    const ControlLayout& layout = CONTROL_LAYOUT[index];
    HWND control = handles_[index];
    SetWindowPos(control, nullptr, Pixels(layout.left, dpi), Pixels(layout.top, dpi),
                 Pixels(layout.width, dpi), Pixels(layout.height, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  if (font_ != nullptr) DeleteObject(font_);
  font_ = font;
}

}  // namespace zolvane
