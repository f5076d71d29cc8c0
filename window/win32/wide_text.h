// Windows' wide strings and the core's strings are both UTF-16; these copy between the two types.
#pragma once

#include <string>
#include <string_view>

namespace zolvane {

inline std::wstring ToWide(std::u16string_view text) { return {text.begin(), text.end()}; }

inline std::u16string FromWide(std::wstring_view text) { return {text.begin(), text.end()}; }

}  // namespace zolvane
