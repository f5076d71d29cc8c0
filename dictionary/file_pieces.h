// Reading a dictionary file piece by piece, one implementation per platform.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "dictionary/load_status.h"

namespace zolvane {

// Takes the next piece of a file (an empty piece at its end) and returns a status to stop with,
// or nothing to go on.
using PieceConsumer = std::function<std::optional<LoadStatus>(std::string_view piece)>;

// Reads `file` into `buffer` and hands each filled buffer to `consume`; only the last piece may
// be shorter. Only a regular file is read: a directory, a device or a pipe in its place gives
// NotAFile at once, without waiting on it. Missing, Unreadable or ReadError when the file
// cannot be found, opened or read; otherwise the status that `consume` stopped with.
LoadStatus ReadFileInPieces(const std::filesystem::path& file, std::span<char> buffer,
                            const PieceConsumer& consume);

}  // namespace zolvane
