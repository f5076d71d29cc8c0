// A stand-in for the platform services that records what the handlers do, answers message boxes
// as the test scripts them and fails any operation on request.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "window/services.h"

namespace zolvane {

enum class Operation {
  ShowMessage,
  ReadText,
  WriteText,
  SetCaret,
  GiveFocus,
  SetPointer,
  TypeText,
  OpenFileUrl,
  FileExists,
  CurrentDirectory,
  CloseAllFiles,
  EndProgram,
  WriteFileAtomically,
};

struct ShownMessage {
  std::u16string text;
  MessageButtons buttons;
  std::u16string title;
};

class FakeServices final : public Services {
 public:
  // The `nth` call of `operation` from now on throws ServiceFailure, having done nothing.
  void Fail(Operation operation, int nth = 1);
  // The answer to the next Yes/No question; a box with only OK is answered with OK.
  void Answer(MessageAnswer answer) { answers_.push_back(answer); }

  MessageAnswer ShowMessage(std::u16string_view text, MessageButtons buttons,
                            std::u16string_view title) override;
  std::u16string ReadText(TextBox box) override;
  void WriteText(TextBox box, std::u16string_view text) override;
  void SetCaret(TextBox box, std::size_t position) override;
  void GiveFocus(TextBox box) override;
  void SetPointer(Pointer pointer) override;
  void TypeText(TextBox box, std::u16string_view text) override;
  void OpenFileUrl(std::u16string_view absolutePath, std::function<void()> onLateFailure) override;
  bool FileExists(std::u16string_view name) override;
  std::u16string CurrentDirectory() override;
  void CloseAllFiles() override;
  void EndProgram(EndStatus status) override;
  void WriteFileAtomically(std::u16string_view name, std::string_view bytes) override;

  // The state that the handlers see and change; a test may set it up beforehand.
  std::map<TextBox, std::u16string> text;
  std::set<std::u16string> files;  // the regular files in the current directory
  std::u16string currentDirectory = u"/home/user/dictionary";

  // What the handlers did.
  std::vector<std::string>
      calls;  // each operation with its box or setting, as "GiveFocus txtCInput"
  std::vector<ShownMessage> messages;
  std::optional<TextBox> focus;
  std::map<TextBox, std::size_t> caret;
  Pointer pointer = Pointer::Default;
  std::vector<std::u16string> openedFiles;
  std::function<void()> reportLateFailure;  // that of the last file opened
  std::map<std::u16string, std::string> writtenFiles;
  std::optional<EndStatus> ended;

 private:
  void Record(Operation operation, std::string call);

  std::map<Operation, std::set<int>> failures_;  // call numbers, counted from 1
  std::map<Operation, int> callCounts_;
  std::deque<MessageAnswer> answers_;
};

// The control name of a box, as the call records give it.
std::string Name(TextBox box);

}  // namespace zolvane
