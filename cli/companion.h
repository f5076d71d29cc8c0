// zolvane-convert: the window's two Convert commands for batch use on the command line.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zolvane {

enum ExitStatus : int { kAllFound = 0, kSomethingNotFound = 1, kUsageOrLoadError = 2 };

// One command-line argument: its text, and the file it names if it names one (on POSIX systems
// the argument's own bytes, whether or not they are valid in the code page).
struct Argument {
  std::u16string text;
  std::filesystem::path file;
};

// How the companion's text meets its standard streams, which differs between the platforms.
class CompanionStreams {
 public:
  virtual ~CompanionStreams() = default;
  // Appends the next piece of standard input to `text`; false, with nothing appended, at its end.
  virtual bool ReadInput(std::u16string& text) = 0;
  // Writes to standard output; false, with nothing written, when its code page cannot represent
  // a character of `text`.
  virtual bool WriteOutput(std::u16string_view text) = 0;
  // Writes to standard error; a character that its code page lacks shows as "?".
  virtual void WriteError(std::u16string_view text) = 0;
  // The name of standard output's code page, for the message on a result it cannot represent.
  virtual std::u16string OutputCodePageName() const = 0;
};

// Runs the companion on its arguments (without the program name); requests come from the
// arguments or, when there are none, from the lines of standard input. The dictionary is read in
// the system's code page.
int RunCompanion(std::span<const Argument> arguments, CompanionStreams& streams);

}  // namespace zolvane
