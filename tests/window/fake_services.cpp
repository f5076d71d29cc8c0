/*
 * Keeps the window in memory, so that a handler can run without a screen or disk. Each operation
 * passes through Record first, which counts and logs the call and throws if the test scripted a
 * failure for that number; only then does the operation touch the public state. A call that fails
 * thus appears in the log but changes no box, focus or file.
 */
#include "tests/window/fake_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace zolvane {

std::string Name(TextBox box) {
  switch (box) {
    case TextBox::txtCInput:
      return "txtCInput";
    case TextBox::txtKOutput:
      return "txtKOutput";
    case TextBox::txtKInput:
      return "txtKInput";
    case TextBox::txtCOutput:
      return "txtCOutput";
  }
  return "?";
}

void FakeServices::Fail(Operation operation, int nth) {
  // The number is relative to the calls already made: after two calls, nth = 1 stores 3. Several
  // failures may be pending for one operation.
  failures_[operation].insert(callCounts_[operation] + nth);
}

void FakeServices::Record(Operation operation, std::string call) {
  // A failing call uses up its number too, so a scripted failure strikes once and the next call of
  // that kind succeeds.
  const int number = ++callCounts_[operation];
  calls.push_back(std::move(call));
  if (failures_[operation].contains(number)) {
    calls.back() += " (fails)";
    throw ServiceFailure("scripted failure");
  }
}

MessageAnswer FakeServices::ShowMessage(std::u16string_view messageText, MessageButtons buttons,
                                        std::u16string_view title) {
  Record(Operation::ShowMessage, "ShowMessage " + std::string(title.begin(), title.end()));
  messages.push_back({std::u16string(messageText), buttons, std::u16string(title)});
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  if (answers_.empty()) {
    // The test fails here, yet the handler still gets an answer and can run to its end.
    ADD_FAILURE() << "a question that the test did not expect";
    return MessageAnswer::No;
  }
  const MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::u16string FakeServices::ReadText(TextBox box) {
  Record(Operation::ReadText, "ReadText " + Name(box));
  return text[box];
}

void FakeServices::WriteText(TextBox box, std::u16string_view newText) {
  Record(Operation::WriteText, "WriteText " + Name(box));
  text[box] = newText;
  caret[box] = 0;
}

void FakeServices::SetCaret(TextBox box, std::size_t position) {
  Record(Operation::SetCaret, "SetCaret " + Name(box));
  // A position beyond the text lands at its end, so the recorded caret stays within the box.
  caret[box] = std::min(position, text[box].size());
}

void FakeServices::GiveFocus(TextBox box) {
  Record(Operation::GiveFocus, "GiveFocus " + Name(box));
  focus = box;
}

void FakeServices::SetPointer(Pointer newPointer) {
  Record(Operation::SetPointer,
         newPointer == Pointer::Busy ? "SetPointer Busy" : "SetPointer Default");
  pointer = newPointer;
}

void FakeServices::TypeText(TextBox box, std::u16string_view typed) {
  Record(Operation::TypeText, "TypeText " + Name(box));
  text[box] += typed;
  caret[box] = text[box].size();
}

void FakeServices::OpenFileUrl(std::u16string_view absolutePath,
                               std::function<void()> onLateFailure) {
  Record(Operation::OpenFileUrl, "OpenFileUrl");
  openedFiles.emplace_back(absolutePath);
  reportLateFailure = std::move(onLateFailure);
}

bool FakeServices::FileExists(std::u16string_view name) {
  Record(Operation::FileExists, "FileExists");
  return files.contains(std::u16string(name));
}

std::u16string FakeServices::CurrentDirectory() {
  Record(Operation::CurrentDirectory, "CurrentDirectory");
  return currentDirectory;
}

void FakeServices::CloseAllFiles() { Record(Operation::CloseAllFiles, "CloseAllFiles"); }

void FakeServices::EndProgram(EndStatus status) {
  Record(Operation::EndProgram,
         status == EndStatus::Success ? "EndProgram Success" : "EndProgram Failure");
  // Only the status is noted; control returns to the handler, unlike a real end of the program.
  ended = status;
}

void FakeServices::WriteFileAtomically(std::u16string_view name, std::string_view bytes) {
  Record(Operation::WriteFileAtomically, "WriteFileAtomically");
  writtenFiles[std::u16string(name)] = bytes;
}

}  // namespace zolvane
