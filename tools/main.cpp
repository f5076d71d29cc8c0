// zolvane-make-dictionary UNIHAN_DIRECTORY HANJA_LIST OUTPUT: writes the bundled dictionary and
// prints what each of its parts holds. The file it writes is a modified form of the Unicode data
// (see data/LICENSE-Unicode.txt).
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/bundled_dictionary.h"
#include "tools/dictionary_sources.h"
#include "tools/dictionary_text.h"

namespace {

void PrintCounts(const char* name, const std::vector<zolvane::Entry>& part) {
  const zolvane::PartCounts counts = zolvane::CountPart(part);
  std::cout << name << ": " << counts.characters << " characters, " << counts.entries
            << " entries\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: zolvane-make-dictionary UNIHAN_DIRECTORY HANJA_LIST OUTPUT\n";
    return 2;
  }
  try {
    const zolvane::BundledDictionary dictionary =
        zolvane::BuildBundledDictionary(zolvane::ReadDictionaryInput(argv[1], argv[2]));
    const std::string bytes = zolvane::DictionaryFileBytes(dictionary);
    std::ofstream output(argv[3], std::ios::binary | std::ios::trunc);
    output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    output.close();
    if (!output) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    PrintCounts("unified", dictionary.unified);
    PrintCounts("simplified", dictionary.simplified);
    PrintCounts("compatibility", dictionary.compatibility);
  } catch (const std::exception& error) {
    std::cerr << "zolvane-make-dictionary: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
