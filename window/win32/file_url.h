// The file URL of a path, as the shell forms it.
#pragma once

#include <string>
#include <string_view>

namespace zolvane {

// A well-formed, percent-encoded file URL (file:///C:/My%20Files/ZOLVANE.HTM) of an absolute
// path with "\" or "/" separators. Throws ServiceFailure when the shell cannot form one.
std::wstring FileUrl(std::wstring_view absolutePath);

}  // namespace zolvane
