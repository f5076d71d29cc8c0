// The platform services on the Win32 API, for the window's handlers.
#pragma once

#include <windows.h>

#include <optional>

#include "window/services.h"
#include "window/win32/controls.h"

namespace zolvane {

// Calls that name a TextBox get its window handle from Box and act on that control directly.
// SetPointer and EndProgram also leave state behind, in busy_ and exitStatus_, for later reading.
class Win32Services final : public Services {
 public:
  Win32Services(HWND window, const Controls& controls);

  MessageAnswer ShowMessage(std::u16string_view text, MessageButtons buttons,
                            std::u16string_view title) override;
  std::u16string ReadText(TextBox box) override;
  void WriteText(TextBox box, std::u16string_view text) override;
  void SetCaret(TextBox box, std::size_t position) override;
  void GiveFocus(TextBox box) override;
  void SetPointer(Pointer pointer) override;
  // Appends at the end, wherever the caret was, then checks the length: 10 units plus 3 typed must
  // give 13, or it throws.
  void TypeText(TextBox box, std::u16string_view text) override;
  void OpenFileUrl(std::u16string_view absolutePath, std::function<void()> onLateFailure) override;
  bool FileExists(std::u16string_view name) override;
  std::u16string CurrentDirectory() override;
  void CloseAllFiles() override;
  void EndProgram(EndStatus status) override;
  void WriteFileAtomically(std::u16string_view name, std::string_view bytes) override;

  bool busy() const { return busy_; }
  // The program's exit status, once EndProgram ran.
  std::optional<int> exitStatus() const { return exitStatus_; }

 private:
  HWND Box(TextBox box) const;

  HWND window_;
  // Held by reference, so the Controls object must outlive this one.
  const Controls& controls_;
  bool busy_ = false;
  // Empty until EndProgram sets 0 for Success or 1 otherwise, so a 0 differs from not ended.
  std::optional<int> exitStatus_;
};

}  // namespace zolvane
