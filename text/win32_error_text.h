// The system's texts for Win32 error codes, for the Windows pieces of every layer.
#pragma once

#include <windows.h>

#include <string>

namespace zolvane {

// The system's text for an error code, without its line end and full stop.
inline std::u16string SystemErrorText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string message(text, text + length);
  LocalFree(text);
  while (!message.empty() && (message.back() == u'\n' || message.back() == u'\r' ||
                              message.back() == u' ' || message.back() == u'.')) {
    message.pop_back();
  }
  if (message.empty()) {
    const std::string number = std::to_string(error);
    message = u"error " + std::u16string(number.begin(), number.end());
  }
  return message;
}

}  // namespace zolvane
