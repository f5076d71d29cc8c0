#include <windows.h>

#include <string>

#include "places/places.h"

namespace zolvane {

std::optional<std::filesystem::path> ExecutableFolder() {
  std::wstring executable(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, executable.data(), static_cast<DWORD>(executable.size()));
    if (length == 0) return std::nullopt;
    if (length < executable.size()) {
      executable.resize(length);
      return std::filesystem::path(executable).parent_path();
    }
    executable.resize(executable.size() * 2);
  }
}

// The Windows program keeps its files in its own folder and has no launcher.
std::optional<std::filesystem::path> UserZolvaneFolder() { return std::nullopt; }

}  // namespace zolvane
