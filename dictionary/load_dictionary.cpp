#include "dictionary/load_dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <new>
#include <string>

#include "dictionary/entry_scanner.h"

namespace zolvane {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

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

LoadStatus ReadEntries(int fd, const CodePage& codePage, Dictionary& dictionary) {
  EntryScanner entries(dictionary);
  StreamDecoder decoder(codePage);
  std::array<char, 65536> buffer{};
  std::u16string decoded;
  bool atStart = true;
  while (true) {
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return LoadStatus::ReadError;
    }
    decoded.clear();
    if (count == 0) {
      decoder.Finish(decoded);
    } else {
      std::string_view bytes(buffer.data(), static_cast<std::size_t>(count));
      if (atStart && bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(3);
      atStart = false;
      decoder.Feed(bytes, decoded);
    }
    switch (entries.Feed(decoded)) {
      case Verdict::Fail:
        return LoadStatus::ColonTooFar;
      case Verdict::Stop:
        return LoadStatus::Loaded;
      case Verdict::Continue:
        break;
    }
    if (count == 0) {
      entries.Finish();
      return LoadStatus::Loaded;
    }
  }
}

}  // namespace

LoadStatus LoadDictionary(Dictionary& dictionary, const std::filesystem::path& file,
                          const CodePage& codePage) {
  // Non-blocking, so that a FIFO in the file's place cannot hold the program up.
  FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return OpenFailure(errno);
  struct stat status {};
  if (fstat(fd.get(), &status) != 0) return LoadStatus::Unreadable;
  if (!S_ISREG(status.st_mode)) return LoadStatus::NotAFile;
  if (fcntl(fd.get(), F_SETFL, 0) != 0) return LoadStatus::Unreadable;
  try {
    return ReadEntries(fd.get(), codePage, dictionary);
  } catch (const std::bad_alloc&) {
    return LoadStatus::OutOfMemory;
  } catch (const std::length_error&) {
    return LoadStatus::OutOfMemory;
  }
}

LoadStatus LoadDictionary(Dictionary& dictionary) {
  return LoadDictionary(dictionary, DICTIONARY_FILE_NAME, CodePage::System());
}

}  // namespace zolvane
