// zolvane-launcher.exe, the program of the Start-menu shortcut. The installed zolvane.exe lies in a
// folder that the user should not edit and that an upgrade replaces: this one seeds the user's own
// Zolvane folder, %APPDATA%\Zolvane (user_folder.h), and starts the window there.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/user_folder.h"
#include "places/places.h"
#include "text/code_page.h"
#include "text/win32_error_text.h"
#include "window/service_failure.h"
#include "window/win32/atomic_file.h"
#include "window/win32/wide_text.h"

namespace zolvane {
namespace {

namespace fs = std::filesystem;

std::wstring Quoted(const fs::path& path) { return L'"' + path.wstring() + L'"'; }

// The texts of why something failed are in the ANSI code page.
std::u16string Reason(const std::string& text) { return CodePage::System().Decode(text); }

// Windows' text for the last error.
std::wstring LastErrorReason() { return ToWide(SystemErrorText(GetLastError())); }

// The window's atomic save writes the copies.
std::optional<std::string> Write(const fs::path& file, std::string_view bytes) {
  try {
    ReplaceFileAtomically(file.wstring(), bytes);
  } catch (const ServiceFailure& failure) {
    return failure.what();
  }
  return std::nullopt;
}

[[noreturn]] void Fail(const std::wstring& why) {
  MessageBoxW(nullptr, why.c_str(), L"Error", MB_OK | MB_ICONERROR);
  ExitProcess(EXIT_FAILURE);
}

// Starts the window in `folder` with the way to show it that the shortcut asked for.
bool StartWindow(const fs::path& window, const fs::path& folder) {
  STARTUPINFOW asked{};
  GetStartupInfoW(&asked);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = asked.dwFlags & STARTF_USESHOWWINDOW;
  startup.wShowWindow = asked.wShowWindow;
  std::wstring commandLine = Quoted(window);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(window.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

std::wstring Why(const SeedFailure& failure, const fs::path& folder) {
  return ToWide(SeedFailureMessage(failure.step, FromWide(folder.wstring()),
                                   FromWide(failure.path.wstring()), Reason(failure.reason)));
}

int Launch() {
  const std::optional<fs::path> installed = ExecutableFolder();
  if (!installed) Fail(L"Zolvane can't find where it is installed: " + LastErrorReason() + L".");
  const std::optional<fs::path> folder = UserZolvaneFolder();
  if (!folder)
    Fail(L"Zolvane can't find the folder for its files: Windows names no AppData folder.");

  // Help works without the refreshed page, and a program of the Start menu has no console to
  // report it on.
  const auto refreshFailed = [](const fs::path& file, const std::string& reason) {
    OutputDebugStringW((L"zolvane-launcher: can't refresh " + Quoted(file) + L": " +
                        ToWide(Reason(reason)) + L".\n")
                           .c_str());
  };
  if (const auto failure = SeedUserFolder(*installed, *folder, Write, refreshFailed)) {
    Fail(Why(*failure, *folder));
  }

  const fs::path window = *installed / L"zolvane.exe";
  if (!StartWindow(window, *folder)) {
    Fail(L"Zolvane can't start " + Quoted(window) + L": " + LastErrorReason() + L".");
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zolvane

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return zolvane::Launch(); }
