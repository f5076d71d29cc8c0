// Texts that the program shows to its user, shared by the window and the command line.
#pragma once

#include <string>
#include <string_view>

namespace zolvane {

inline constexpr std::u16string_view UNEXPECTED_ERROR_MESSAGE = u"An unexpected error occurred.";

// "The program can't open the disk file "NAME"."
inline std::u16string CantOpenMessage(std::u16string_view fileName) {
  return u"The program can't open the disk file \"" + std::u16string(fileName) + u"\".";
}

}  // namespace zolvane
