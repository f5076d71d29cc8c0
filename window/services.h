// The operations through which the window's handlers reach the toolkit and the system.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "window/service_failure.h"

namespace zolvane {

// The four text boxes of the window, by their control names.
enum class TextBox { txtCInput, txtKOutput, txtKInput, txtCOutput };

// Every message box shows the information icon.
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

enum class Pointer { Default, Busy };

enum class EndStatus { Success, Failure };

// A caret position past the end of every text.
inline constexpr std::size_t END_OF_TEXT = std::numeric_limits<std::size_t>::max();

class Services {
 public:
  virtual ~Services() = default;

  // A modal message box; returns once the user dismissed it, with the button that did so.
  virtual MessageAnswer ShowMessage(std::u16string_view text, MessageButtons buttons,
                                    std::u16string_view title) = 0;

  // The whole text of the box; a line break in an output box reads as CR LF.
  virtual std::u16string ReadText(TextBox box) = 0;

  // Replaces the whole text of the box; the typing limit of an input box does not apply.
  virtual void WriteText(TextBox box, std::u16string_view text) = 0;

  // Puts the caret at `position`, counted from 0 in the text as ReadText gives it; a position
  // past the end puts it at the end.
  virtual void SetCaret(TextBox box, std::size_t position) = 0;

  virtual void GiveFocus(TextBox box) = 0;

  // The busy pointer shows over the whole window, its boxes included.
  virtual void SetPointer(Pointer pointer) = 0;

  // Appends the text literally at the end of an output box, whatever its caret or selection, and
  // leaves the caret after it; CR LF becomes a line break. Returns once the box holds it all.
  virtual void TypeText(TextBox outputBox, std::u16string_view text) = 0;

  // Hands the file URL of `absolutePath` to the desktop's handler for file URLs, as one
  // argument and never through a shell; does not wait for it. Fails when the handler cannot be
  // started. A handler that starts and reports its failure only later, when it exits, makes the
  // event loop call `onLateFailure`, however long after.
  virtual void OpenFileUrl(std::u16string_view absolutePath,
                           std::function<void()> onLateFailure) = 0;

  // Whether `name` in the current directory is a regular file or a link to one.
  virtual bool FileExists(std::u16string_view name) = 0;

  // The absolute path of the current directory, with "/" separators; it ends in "/" only at the
  // root.
  virtual std::u16string CurrentDirectory() = 0;

  // Closes every file that the program holds open. Files are closed by the scope that opened
  // them, so by the time a failure trap calls this none is left open.
  virtual void CloseAllFiles() = 0;

  // Ends the program as soon as the running handler returns; no further window event runs, not
  // even the closing of the window.
  virtual void EndProgram(EndStatus status) = 0;

  // Makes `bytes` the whole content of the file `name` in the current directory in one step:
  // after a failure the file is as it was. An existing file that is read-only by its permission
  // bits, or that the user may not write, is never replaced.
  virtual void WriteFileAtomically(std::u16string_view name, std::string_view bytes) = 0;
};

}  // namespace zolvane
