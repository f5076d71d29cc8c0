// Text that enters a one-line input box.
#pragma once

#include <string>
#include <string_view>

namespace zolvane {

// Makes each line break (CR LF, CR, LF, U+2028 or U+2029) one space, so that pasted lines become
// words of one line rather than units of their own.
std::u16string JoinLines(std::u16string_view text);

}  // namespace zolvane
