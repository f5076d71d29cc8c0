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
  const std::string variants = ReadBzip2File(unihanDirectory / "Unihan_Variants.txt.bz2");
  const std::string otherMappings = ReadBzip2File(unihanDirectory / "Unihan_OtherMappings.txt.bz2");
  const std::string dictionaryLike =
      ReadBzip2File(unihanDirectory / "Unihan_DictionaryLikeData.txt.bz2");
  return {ParseHangulReadings(readings),
          ParseHanjaList(ReadTextFile(hanjaList)),
          ParseSimplifications(variants),
          ParseVariantPairs(variants),
          ParseRequiredSets(otherMappings),
          ParseUnihanCommonness(readings, otherMappings, dictionaryLike)};
}

}  // namespace zolvane
