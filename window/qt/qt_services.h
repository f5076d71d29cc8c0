// The platform services on Qt Widgets and the file system, for the window's handlers.
#pragma once

#include "window/qt/controls.h"
#include "window/services.h"

namespace zolvane {

class QtServices final : public Services {
 public:
  QtServices(QWidget& window, const Controls& controls);

  MessageAnswer ShowMessage(std::u16string_view text, MessageButtons buttons,
                            std::u16string_view title) override;
  std::u16string ReadText(TextBox box) override;
  void WriteText(TextBox box, std::u16string_view text) override;
  void SetCaret(TextBox box, std::size_t position) override;
  void GiveFocus(TextBox box) override;
  void SetPointer(Pointer pointer) override;
  void TypeText(TextBox outputBox, std::u16string_view text) override;
  void OpenFileUrl(std::u16string_view absolutePath, std::function<void()> onLateFailure) override;
  bool FileExists(std::u16string_view name) override;
  std::u16string CurrentDirectory() override;
  void CloseAllFiles() override;
  void EndProgram(EndStatus status) override;
  void WriteFileAtomically(std::u16string_view name, std::string_view bytes) override;

 private:
  // Exactly one of the two is not null.
  QLineEdit* InputBox(TextBox box) const;
  QPlainTextEdit* OutputBox(TextBox box) const;
  QWidget* Widget(TextBox box) const;

  QWidget& window_;
  Controls controls_;
};

}  // namespace zolvane
