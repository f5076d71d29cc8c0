#include "window/one_line.h"

namespace zolvane {

std::u16string JoinLines(std::u16string_view text) {
  std::u16string joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029') {
      joined.push_back(u' ');
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      joined.push_back(c);
    }
  }
  return joined;
}

}  // namespace zolvane
