#include "window/win32/controls.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>

#include "conversion/user_texts.h"
#include "window/win32/accessible_name.h"
#include "window/win32/wide_text.h"

namespace zolvane {
namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kFontPoints = 12;
constexpr int kPointsPerInch = 72;

enum class Kind { Banner, Label, InputBox, OutputBox, Button };

struct Placement {
  ControlId id;
  // The control's name, by which its accessible texts are found.
  std::string_view name;
  Kind kind;
  std::u16string_view caption;
  int left;
  int top;
  int width;
  int height;
};

// In tab order, the order of ControlId.
constexpr std::array<Placement, CONTROL_COUNT> kLayout{{
    {ControlId::lblZolvane, "lblZolvane", Kind::Banner, PROGRAM_TITLE, 240, 240, 7695, 255},
    {ControlId::lblC1, "lblC1", Kind::Label, CHINESE_CAPTION, 240, 720, 2295, 255},
    {ControlId::txtCInput, "txtCInput", Kind::InputBox, u"", 240, 1080, 2295, 390},
    {ControlId::cmdC2K, "cmdC2K", Kind::Button, CONVERT_CAPTION, 240, 1680, 1095, 855},
    {ControlId::cmdCClear, "cmdCClear", Kind::Button, CLEAR_CAPTION, 1440, 1680, 1095, 855},
    {ControlId::lblK1, "lblK1", Kind::Label, KOREAN_CAPTION, 2760, 720, 5175, 255},
    {ControlId::txtKOutput, "txtKOutput", Kind::OutputBox, u"", 2760, 1080, 5175, 1455},
    {ControlId::lblK2, "lblK2", Kind::Label, KOREAN_CAPTION, 240, 2880, 2295, 255},
    {ControlId::txtKInput, "txtKInput", Kind::InputBox, u"", 240, 3240, 2295, 390},
    {ControlId::cmdK2C, "cmdK2C", Kind::Button, CONVERT_CAPTION, 240, 3840, 1095, 855},
    {ControlId::cmdKClear, "cmdKClear", Kind::Button, CLEAR_CAPTION, 1440, 3840, 1095, 855},
    {ControlId::lblC2, "lblC2", Kind::Label, CHINESE_CAPTION, 2760, 2880, 5175, 255},
    {ControlId::txtCOutput, "txtCOutput", Kind::OutputBox, u"", 2760, 3240, 5175, 1455},
    {ControlId::cmdHelp, "cmdHelp", Kind::Button, HELP_CAPTION, 6720, 0, 735, 375},
    {ControlId::cmdQuit, "cmdQuit", Kind::Button, QUIT_CAPTION, 7440, 0, 735, 375},
}};

std::size_t Index(ControlId id) {
  return static_cast<std::size_t>(static_cast<int>(id) - FIRST_CONTROL_ID);
}

struct WindowClass {
  const wchar_t* name;
  DWORD style;
  DWORD extendedStyle;
};

// Labels take no access keys; the output boxes wrap their lines, as they have no horizontal
// scroll bar, and keep Enter as a line break.
WindowClass ClassOf(Kind kind) {
  switch (kind) {
    case Kind::Banner:
      return {WC_STATICW, SS_CENTER | SS_NOPREFIX, 0};
    case Kind::Label:
      return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
    case Kind::InputBox:
      return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case Kind::OutputBox:
      return {WC_EDITW, WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
              WS_EX_CLIENTEDGE};
    case Kind::Button:
      return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0};
  }
  return {};
}

HWND Create(HWND window, const Placement& placement) {
  const WindowClass windowClass = ClassOf(placement.kind);
  HWND control = CreateWindowExW(
      windowClass.extendedStyle, windowClass.name, ToWide(placement.caption).c_str(),
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | windowClass.style, 0, 0, 0, 0, window,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(placement.id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
  if (placement.kind == Kind::InputBox) {
    SendMessageW(control, EM_SETLIMITTEXT, INPUT_LIMIT, 0);
  } else if (placement.kind == Kind::OutputBox) {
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

bool IsButton(ControlId id) { return kLayout[Index(id)].kind == Kind::Button; }

Controls::Controls(HWND window) {
  for (const Placement& placement : kLayout) {
    HWND control = Create(window, placement);
    GiveAccessibleTexts(control, AccessibleTextsOf(placement.name));
    handles_[Index(placement.id)] = control;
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
  for (const Placement& placement : kLayout) {
    HWND control = (*this)[placement.id];
    SetWindowPos(control, nullptr, Pixels(placement.left, dpi), Pixels(placement.top, dpi),
                 Pixels(placement.width, dpi), Pixels(placement.height, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  if (font_ != nullptr) DeleteObject(font_);
  font_ = font;
}

}  // namespace zolvane
