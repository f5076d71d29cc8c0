#include "tools/dictionary_text.h"

#include <unicode/utf16.h>

#include "text/code_page.h"

namespace zolvane {

std::string DictionaryFileBytes(const BundledDictionary& dictionary) {
  std::u16string text;
  for (const auto* part :
       {&dictionary.unified, &dictionary.simplified, &dictionary.compatibility}) {
    for (const Entry& entry : *part) {
      if (U_IS_BMP(entry.character)) {
        text.push_back(static_cast<char16_t>(entry.character));
      } else {
        text.push_back(static_cast<char16_t>(U16_LEAD(entry.character)));
        text.push_back(static_cast<char16_t>(U16_TRAIL(entry.character)));
      }
      text.append(u":").append(entry.reading).append(u"\r\n");
    }
  }
  // The byte-order mark makes the file read as UTF-8 under every locale and ANSI code page.
  return "\xEF\xBB\xBF" + CodePage("UTF-8").Encode(text);
}

}  // namespace zolvane
