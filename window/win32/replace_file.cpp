#include "window/win32/replace_file.h"

#include <windows.h>

#include <filesystem>
#include <limits>

#include "text/win32_handle.h"
#include "window/service_failure.h"

namespace zolvane {
namespace {

// A file of a new, unique name in `directory`, deleted again unless it was kept.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::wstring& directory) : path_(MAX_PATH, L'\0') {
    if (GetTempFileNameW(directory.c_str(), L"ZOL", 0, path_.data()) == 0) {
      throw ServiceFailure("no temporary file can be made beside the file");
    }
    path_.resize(wcslen(path_.c_str()));
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!kept_) DeleteFileW(path_.c_str());
  }

  const std::wstring& path() const { return path_; }
  void Keep() { kept_ = true; }

 private:
  std::wstring path_;
  bool kept_ = false;
};

// Whether there is an old file; throws when there is one that may not be replaced. The file is
// opened to be asked, so that a link answers for the file it leads to.
bool OldFileExists(const std::wstring& fileName) {
  Win32Handle file(CreateFileW(fileName.c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return false;
    throw ServiceFailure("the file cannot be looked at");
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(file.get()) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(file.get(), &information) ||
      (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
    throw ServiceFailure("the file may not be replaced");
  }
  return true;
}

void WriteAll(const std::wstring& path, std::string_view bytes) {
  Win32Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) throw ServiceFailure("the temporary file cannot be opened");
  while (!bytes.empty()) {
    const auto piece =
        static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::numeric_limits<DWORD>::max()));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), piece, &written, nullptr) || written == 0) {
      throw ServiceFailure("the temporary file cannot be written");
    }
    bytes.remove_prefix(written);
  }
  if (!FlushFileBuffers(file.get()) || !file.Close()) {
    throw ServiceFailure("the temporary file cannot be flushed");
  }
}

// ReplaceFileW, given a backup name, leaves both files under their own names when it fails,
// except when it fails after moving the old file to the backup name, which is undone here.
void Replace(const std::wstring& fileName, const std::wstring& replacement,
             const std::wstring& directory) {
  const std::wstring backup = [&] {
    TemporaryFile reserved(directory);
    return reserved.path();
  }();
  if (ReplaceFileW(fileName.c_str(), replacement.c_str(), backup.c_str(), 0, nullptr, nullptr)) {
    DeleteFileW(backup.c_str());
    return;
  }
  if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
    MoveFileExW(backup.c_str(), fileName.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  throw ServiceFailure("the file cannot be replaced");
}

}  // namespace

void ReplaceFileAtomically(const std::wstring& fileName, std::string_view bytes) {
  const bool replacing = OldFileExists(fileName);
  std::wstring directory = std::filesystem::path(fileName).parent_path().wstring();
  if (directory.empty()) directory = L".";
  TemporaryFile temporary(directory);
  WriteAll(temporary.path(), bytes);
  if (replacing) {
    Replace(fileName, temporary.path(), directory);
  } else if (!MoveFileExW(temporary.path().c_str(), fileName.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw ServiceFailure("the file cannot be written");
  }
  temporary.Keep();
}

}  // namespace zolvane
