// zolvane-convert on Windows: the arguments as the UTF-16 command line; a console read and
// written in UTF-16, whatever its code page; a redirected stream read and written in UTF-8.
#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cli/code_page_streams.h"
#include "cli/companion.h"
#include "cli/companion_texts.h"
#include "cli/lone_surrogates.h"
#include "text/win32_error_text.h"

namespace zolvane {
namespace {

// Console input that starts with Ctrl+Z ends the input, as everywhere on Windows.
constexpr wchar_t kEndOfConsoleInput = L'\x1A';
// Each call moves at most this much, well inside the API's DWORD counts and the console's limits.
constexpr std::size_t kPieceSize = 16384;

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// A reader that has gone away, as a pipe reports it: Windows says ERROR_NO_DATA (the pipe is being
// closed) or ERROR_BROKEN_PIPE, Wine ERROR_PIPE_NOT_CONNECTED for the EPIPE of a POSIX pipe.
bool IsClosedPipe(DWORD error) {
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
}

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(std::min(bytes.size(), kPieceSize));
    if (!WriteFile(handle, bytes.data(), count, &written, nullptr)) return false;
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool WriteConsoleAll(HANDLE handle, std::u16string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(std::min(text.size(), kPieceSize));
    if (!WriteConsoleW(handle, text.data(), count, &written, nullptr) || written == 0) {
      return false;
    }
    text.remove_prefix(written);
  }
  return true;
}

// Redirected standard streams: files and pipes.
class HandleStreams final : public ByteStreams {
 public:
  HandleStreams(HANDLE in, HANDLE out, HANDLE err) : in_(in), out_(out), err_(err) {}

  std::size_t ReadInput(std::span<char> buffer) override {
    DWORD count = 0;
    const auto size = static_cast<DWORD>(std::min(buffer.size(), kPieceSize));
    if (ReadFile(in_, buffer.data(), size, &count, nullptr)) return count;
    // A pipe whose writer has closed it reports this error rather than an end.
    const DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE) return 0;
    throw StreamFailure{CannotReadMessage(SystemErrorText(error))};
  }

  void WriteOutput(std::string_view bytes) override {
    if (WriteAll(out_, bytes)) return;
    const DWORD error = GetLastError();
    if (IsClosedPipe(error)) throw OutputClosed{};
    throw StreamFailure{CannotWriteMessage(SystemErrorText(error))};
  }

  void WriteError(std::string_view bytes) override { WriteAll(err_, bytes); }

 private:
  HANDLE in_;
  HANDLE out_;
  HANDLE err_;
};

class WindowsStreams final : public CompanionStreams {
 public:
  WindowsStreams()
      : in_(GetStdHandle(STD_INPUT_HANDLE)),
        out_(GetStdHandle(STD_OUTPUT_HANDLE)),
        err_(GetStdHandle(STD_ERROR_HANDLE)),
        handles_(in_, out_, err_),
        redirected_(handles_, CodePage("UTF-8")) {}

  bool ReadInput(std::u16string& text) override {
    return IsConsole(in_) ? ReadConsole(text) : redirected_.ReadInput(text);
  }

  bool WriteOutput(std::u16string_view text) override {
    if (!IsConsole(out_)) return redirected_.WriteOutput(text);
    if (!WriteConsoleAll(out_, text)) {
      throw StreamFailure{CannotWriteMessage(SystemErrorText(GetLastError()))};
    }
    return true;
  }

  bool WriteOutputMarked(std::u16string_view text) override {
    return IsConsole(out_) ? WriteOutput(text) : redirected_.WriteOutputMarked(text);
  }

  void WriteError(std::u16string_view text) override {
    if (IsConsole(err_)) {
      WriteConsoleAll(err_, text);
    } else {
      redirected_.WriteError(WithoutLoneSurrogates(text));
    }
  }

  std::u16string OutputCodePageName() const override { return u"UTF-8"; }

 private:
  bool ReadConsole(std::u16string& text) {
    if (ended_) return false;
    std::array<wchar_t, kPieceSize> buffer{};
    DWORD count = 0;
    if (!ReadConsoleW(in_, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr)) {
      throw StreamFailure{CannotReadMessage(SystemErrorText(GetLastError()))};
    }
    if (count == 0 || buffer[0] == kEndOfConsoleInput) {
      ended_ = true;
      return false;
    }
    text.append(buffer.begin(), buffer.begin() + count);
    return true;
  }

  HANDLE in_;
  HANDLE out_;
  HANDLE err_;
  HandleStreams handles_;
  CodePageStreams redirected_;
  bool ended_ = false;
};

}  // namespace
}  // namespace zolvane

int wmain(int argc, wchar_t** argv) {
  using namespace zolvane;
  std::vector<Argument> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::wstring argument(argv[i]);
    arguments.push_back({std::u16string(argument.begin(), argument.end()), argument});
  }
  WindowsStreams streams;
  return RunCompanion(arguments, streams);
}
