// Filling the Dictionary from a dictionary file, one entry per usable line.
#pragma once

#include <filesystem>

#include "dictionary/dictionary.h"
#include "text/code_page.h"

namespace zolvane {

inline constexpr char DICTIONARY_FILE_NAME[] = "ZOLVANE.DAT";

enum class LoadStatus {
  Loaded,
  Missing,      // no file of that name
  NotAFile,     // a directory, a FIFO or another non-regular file
  Unreadable,   // the file cannot be opened
  ReadError,    // a read failed part way
  ColonTooFar,  // a line's first colon stands at position 32767 or later
  OutOfMemory,
};

// Reads `file` in one pass, line by line (a line ends at CR LF, CR or LF), decoding it with
// `codePage`. A line is usable when its first colon stands at position 2 or later; the texts
// before and after that colon, trimmed, become the next entry. The reading stops at the first
// usable line that finds the table full. A UTF-8 byte-order mark at the start is skipped.
// Any status but Loaded leaves the Dictionary in an unspecified state.
LoadStatus LoadDictionary(Dictionary& dictionary, const std::filesystem::path& file,
                          const CodePage& codePage);

// The program's form: "ZOLVANE.DAT" in the current directory, in the system's code page.
LoadStatus LoadDictionary(Dictionary& dictionary);

}  // namespace zolvane
