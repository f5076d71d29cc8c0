// Running a program on Windows, with CreateProcessW.
#include <windows.h>

#include "tests/support/run_with_stream_files.h"
#include "text/code_page.h"
#include "text/win32_handle.h"

namespace zolvane {
namespace {

std::wstring Wide(std::string_view utf8) {
  const std::u16string text = CodePage("UTF-8").Decode(utf8);
  return {text.begin(), text.end()};
}

// One argument as the C runtime's parsing of the command line gives it back: quoted when it
// holds a space or a quote or is empty, with the backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

std::wstring_view NameOf(std::wstring_view variable) {
  // A variable's name may start with "=" (the current directories of the drives).
  return variable.substr(0, variable.find(L'=', 1));
}

// The environment block: this process's variables, with `variables` added or replacing theirs.
std::wstring EnvironmentBlock(const std::vector<std::string>& variables) {
  std::vector<std::wstring> added;
  for (const std::string& variable : variables) added.push_back(Wide(variable));
  std::wstring block;
  wchar_t* own = GetEnvironmentStringsW();
  for (const wchar_t* variable = own; *variable != L'\0'; variable += wcslen(variable) + 1) {
    bool replaced = false;
    for (const std::wstring& other : added)
      replaced |= _wcsicmp(std::wstring(NameOf(other)).c_str(),
                           std::wstring(NameOf(variable)).c_str()) == 0;
    if (!replaced) block.append(variable).push_back(L'\0');
  }
  FreeEnvironmentStringsW(own);
  for (const std::wstring& variable : added) block.append(variable).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

HANDLE OpenInheritable(const std::filesystem::path& file, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int RunWithStreamFiles(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments,
                       const std::filesystem::path& directory, const StreamFiles& files,
                       const std::vector<std::string>& variables) {
  // The files are closed here once the program has ended, before they are read.
  const Win32Handle inHandle(OpenInheritable(files.in, GENERIC_READ, OPEN_EXISTING));
  const Win32Handle outHandle(OpenInheritable(files.out, GENERIC_WRITE, CREATE_ALWAYS));
  const Win32Handle errHandle(OpenInheritable(files.err, GENERIC_WRITE, CREATE_ALWAYS));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inHandle.get();
  startup.hStdOutput = outHandle.get();
  startup.hStdError = errHandle.get();

  std::wstring commandLine = Quoted(program.wstring());
  for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
  std::wstring environment = EnvironmentBlock(variables);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                      CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(),
                      directory.c_str(), &startup, &process)) {
    return -1;
  }
  const Win32Handle processHandle(process.hProcess);
  const Win32Handle threadHandle(process.hThread);
  DWORD status = 0;
  if (WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(process.hProcess, &status)) {
    return -1;
  }
  return static_cast<int>(status);
}

}  // namespace zolvane
