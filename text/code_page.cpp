#include "text/code_page.h"

namespace zolvane {

std::u16string CodePage::Decode(std::string_view bytes) const {
  std::u16string text;
  StreamDecoder decoder(*this);
  decoder.Feed(bytes, text);
  decoder.Finish(text);
  return text;
}

}  // namespace zolvane
