#include "tools/dictionary_sources.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/bzip2_file.h"

namespace zolvane {
namespace {

std::string ReadTextFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot open " + file.string());
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) throw std::runtime_error("cannot read " + file.string());
  return text;
}

}  // namespace

DictionaryInput ReadDictionaryInput(const std::filesystem::path& unihanDirectory,
                                    const std::filesystem::path& hanjaList) {
  const std::string readings = ReadBzip2File(unihanDirectory / "Unihan_Readings.txt.bz2");
  return {ParseHangulReadings(readings),
          ParseSimplifications(ReadBzip2File(unihanDirectory / "Unihan_Variants.txt.bz2")),
          ParseHanjaList(ReadTextFile(hanjaList)), ParseChineseFrequencies(readings)};
}

}  // namespace zolvane
