#include "window/win32/file_url.h"

// The other Windows headers need <windows.h> before them.
// clang-format off
#include <windows.h>
#include <shlwapi.h>
// clang-format on

#include <algorithm>

#include "window/service_failure.h"

namespace zolvane {

std::wstring FileUrl(std::wstring_view absolutePath) {
  std::wstring path(absolutePath);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  // Percent-encoding at most triples a character; the shell asks for more room if it needs it.
  DWORD size = static_cast<DWORD>(3 * path.size() + 16);
  std::wstring url(size, L'\0');
  HRESULT result = UrlCreateFromPathW(path.c_str(), url.data(), &size, 0);
  if (result == E_POINTER) {
    url.resize(size);
    result = UrlCreateFromPathW(path.c_str(), url.data(), &size, 0);
  }
  // S_FALSE would mean that the path already was a URL, which no absolute path is.
  if (result != S_OK) throw ServiceFailure("the path has no file URL");
  url.resize(size);
  return url;
}

}  // namespace zolvane
