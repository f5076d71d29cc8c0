// How an attempt to load the dictionary ended.
#pragma once

namespace zolvane {

enum class LoadStatus {
  Loaded,
  Missing,      // no file of that name
  NotAFile,     // a directory, a FIFO or another non-regular file
  Unreadable,   // the file cannot be opened
  ReadError,    // a read failed part way
  ColonTooFar,  // a line's first colon stands at position 32767 or later
  OutOfMemory,
};

}  // namespace zolvane
