// Reading the dictionary on Windows, with CreateFileW and ReadFile.
#include <windows.h>

#include <algorithm>

#include "dictionary/file_pieces.h"
#include "text/win32_handle.h"

namespace zolvane {
namespace {

LoadStatus OpenFailure(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return LoadStatus::Missing;
    default:
      return LoadStatus::Unreadable;
  }
}

// Whether the handle is a regular file on a disk: not a directory (opened thanks to
// FILE_FLAG_BACKUP_SEMANTICS), a console, a serial port or another device, nor a pipe.
bool IsRegularFile(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION information{};
  return GetFileInformationByHandle(handle, &information) &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Fills `buffer` unless the file ends first; the count of bytes read, or nothing on an error.
std::optional<std::size_t> ReadFull(HANDLE handle, std::span<char> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size() - filled, 1 << 30));
    DWORD count = 0;
    if (!ReadFile(handle, buffer.data() + filled, wanted, &count, nullptr)) return std::nullopt;
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

}  // namespace

LoadStatus ReadFileInPieces(const std::filesystem::path& file, std::span<char> buffer,
                            const PieceConsumer& consume) {
  // Others may go on reading, writing or replacing the file meanwhile, as they may on POSIX.
  Win32Handle handle(CreateFileW(
      file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!handle.valid()) return OpenFailure(GetLastError());
  if (!IsRegularFile(handle.get())) return LoadStatus::NotAFile;
  while (true) {
    const std::optional<std::size_t> count = ReadFull(handle.get(), buffer);
    if (!count) return LoadStatus::ReadError;
    const std::string_view piece(buffer.data(), *count);
    if (const std::optional<LoadStatus> verdict = consume(piece)) return *verdict;
    if (piece.empty()) return LoadStatus::Loaded;
  }
}

}  // namespace zolvane
