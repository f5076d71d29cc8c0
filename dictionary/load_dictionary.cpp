#include "dictionary/load_dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <new>
#include <string>

#include "dictionary/line_reader.h"
#include "text/trim.h"

namespace zolvane {
namespace {

// Positions within a line are 16-bit: the first colon must stand before position 32767.
constexpr std::size_t kMaxColonPosition = 32766;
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

// Turns the lines of the file into entries, holding no more of a line than an entry needs.
class EntryCollector final : public LineConsumer {
 public:
  explicit EntryCollector(Dictionary& dictionary) : dictionary_(dictionary) {}

  Verdict Append(std::u16string_view piece) override {
    switch (phase_) {
      case Phase::BeforeColon:
        return AppendBeforeColon(piece);
      case Phase::AfterColon:
        korean_.append(piece);
        return Verdict::Continue;
      case Phase::NoColonAllowed:
        return piece.find(u':') == std::u16string_view::npos ? Verdict::Continue : Verdict::Fail;
      case Phase::Skipping:
        return Verdict::Continue;
    }
    return Verdict::Fail;
  }

  Verdict Line(std::u16string_view line) override {
    const std::size_t colon = line.find(u':');
    if (colon == std::u16string_view::npos) return Verdict::Continue;
    const Use use = UseOfColonAt(colon + 1);
    if (use == Use::Entry) {
      dictionary_.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return VerdictOn(use);
  }

  void EndLine() override {
    if (phase_ == Phase::AfterColon) {
      dictionary_.Add(Trim(chinese_), Trim(korean_));
    }
    phase_ = Phase::BeforeColon;
    chinese_.clear();
    korean_.clear();
  }

 private:
  enum class Phase { BeforeColon, AfterColon, NoColonAllowed, Skipping };
  // What a line whose first colon stands at a given position (from 1) becomes.
  enum class Use { Skipped, Entry, TableFull, ColonTooFar };

  Use UseOfColonAt(std::size_t position) const {
    if (position == 1) return Use::Skipped;
    if (position > kMaxColonPosition) return Use::ColonTooFar;
    return dictionary_.IsFull() ? Use::TableFull : Use::Entry;
  }

  static Verdict VerdictOn(Use use) {
    if (use == Use::TableFull) return Verdict::Stop;
    return use == Use::ColonTooFar ? Verdict::Fail : Verdict::Continue;
  }

  Verdict AppendBeforeColon(std::u16string_view piece) {
    const std::size_t colon = piece.find(u':');
    if (colon == std::u16string_view::npos) {
      if (chinese_.size() + piece.size() >= kMaxColonPosition) {
        phase_ = Phase::NoColonAllowed;
        chinese_.clear();
      } else {
        chinese_.append(piece);
      }
      return Verdict::Continue;
    }
    const Use use = UseOfColonAt(chinese_.size() + colon + 1);
    if (use == Use::Skipped) phase_ = Phase::Skipping;
    if (use != Use::Entry) return VerdictOn(use);
    chinese_.append(piece.substr(0, colon));
    korean_.assign(piece.substr(colon + 1));
    phase_ = Phase::AfterColon;
    return Verdict::Continue;
  }

  Dictionary& dictionary_;
  Phase phase_ = Phase::BeforeColon;
  std::u16string chinese_;
  std::u16string korean_;
};

LoadStatus OpenFailure(int error) {
  return error == ENOENT || error == ENOTDIR ? LoadStatus::Missing : LoadStatus::Unreadable;
}

LoadStatus ReadEntries(int fd, const CodePage& codePage, Dictionary& dictionary) {
  EntryCollector collector(dictionary);
  LineReader lines(collector);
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
    switch (lines.Feed(decoded)) {
      case Verdict::Fail:
        return LoadStatus::ColonTooFar;
      case Verdict::Stop:
        return LoadStatus::Loaded;
      case Verdict::Continue:
        break;
    }
    if (count == 0) {
      lines.Finish();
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
