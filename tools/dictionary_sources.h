// Reading the Debian data files the bundled dictionary is made from.
#pragma once

#include <filesystem>

#include "tools/bundled_dictionary.h"

namespace zolvane {

// Parses Unihan_Readings, Unihan_Variants, Unihan_OtherMappings and Unihan_DictionaryLikeData
// (.txt.bz2) from `unihanDirectory` and the libhangul list `hanjaList`. Throws
// std::runtime_error (or a subclass) when a file cannot be read or parsed.
DictionaryInput ReadDictionaryInput(const std::filesystem::path& unihanDirectory,
                                    const std::filesystem::path& hanjaList);

}  // namespace zolvane
