// Reading the dictionary on POSIX systems, with open and read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dictionary/file_pieces.h"

namespace zolvane {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

LoadStatus OpenFailure(int error) {
  return error == ENOENT || error == ENOTDIR ? LoadStatus::Missing : LoadStatus::Unreadable;
}

// Fills `buffer` unless the file ends first; the count of bytes read, or -1 on an error.
ssize_t ReadFull(int fd, std::span<char> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t count = read(fd, buffer.data() + filled, buffer.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return -1;
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  return static_cast<ssize_t>(filled);
}

}  // namespace

LoadStatus ReadFileInPieces(const std::filesystem::path& file, std::span<char> buffer,
                            const PieceConsumer& consume) {
  // Non-blocking, so that a FIFO in the file's place cannot hold the program up.
  FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return OpenFailure(errno);
  struct stat status {};
  if (fstat(fd.get(), &status) != 0) return LoadStatus::Unreadable;
  if (!S_ISREG(status.st_mode)) return LoadStatus::NotAFile;
  if (fcntl(fd.get(), F_SETFL, 0) != 0) return LoadStatus::Unreadable;
  while (true) {
    const ssize_t count = ReadFull(fd.get(), buffer);
    if (count < 0) return LoadStatus::ReadError;
    const std::string_view piece(buffer.data(), static_cast<std::size_t>(count));
    if (const std::optional<LoadStatus> verdict = consume(piece)) return *verdict;
    if (piece.empty()) return LoadStatus::Loaded;
  }
}

}  // namespace zolvane
