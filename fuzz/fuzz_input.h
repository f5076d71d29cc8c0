// Turns fuzzer bytes into the texts and dictionaries that the targets feed the core.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dictionary/dictionary.h"

namespace zolvane::fuzz {

// UTF-8 read generously so that every 16-bit value is reachable: a three-byte form may encode
// a lone surrogate, and a byte that starts no valid sequence stands for U+0000 to U+00FF.
std::u16string WideText(std::string_view bytes);

// One entry per LF-separated line, its texts split at the first colon (a line without a colon
// is an entry with an empty reading). Carriage returns are dropped, since no loaded entry can
// hold a line end.
Dictionary EntriesFromLines(std::string_view bytes);

// Splits the input at its first NUL byte: the dictionary lines before it, the text after it.
// Without a NUL byte the whole input is the text.
struct EntriesAndText {
  Dictionary dictionary;
  std::u16string text;
};
EntriesAndText SplitEntriesAndText(const std::uint8_t* data, std::size_t size);

// A file of this process's own, created on first use and removed at exit.
const std::filesystem::path& ScratchFile();
void WriteScratchFile(std::string_view bytes);

}  // namespace zolvane::fuzz
