// On POSIX systems, what may stand in the dictionary's place besides a file or a directory (a
// FIFO, a device, a socket, a dangling link) and dictionaries of hundreds of megabytes: the load
// fails or succeeds as stated, and never hangs or runs out of memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "dictionary/load_dictionary.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/working_directory.h"

namespace zolvane {
namespace {

// Loads with the program's own form in `directory`, in a child process that must end within
// ten seconds; gives the status, or nothing when the child hung or died.
std::optional<LoadStatus> LoadInChild(const std::filesystem::path& directory) {
  const std::optional<std::string> result = RunInChild(
      [&] {
        const WorkingDirectory inDirectory(directory);
        Dictionary dictionary;
        return std::to_string(static_cast<int>(LoadDictionary(dictionary)));
      },
      std::chrono::seconds(10));
  if (!result) return std::nullopt;
  return static_cast<LoadStatus>(std::stoi(*result));
}

TEST(DictionaryPlaceFaults, FifoWithoutWriterDoesNotHang) {
  TemporaryDirectory directory;
  ASSERT_EQ(0, mkfifo((directory.path() / "ZOLVANE.DAT").c_str(), 0600));
  EXPECT_EQ(LoadStatus::NotAFile, LoadInChild(directory.path()));
}

TEST(DictionaryPlaceFaults, CharacterDevice) {
  TemporaryDirectory directory;
  std::filesystem::create_symlink("/dev/null", directory.path() / "ZOLVANE.DAT");
  EXPECT_EQ(LoadStatus::NotAFile, LoadInChild(directory.path()));
}

TEST(DictionaryPlaceFaults, Socket) {
  TemporaryDirectory directory;
  const std::string path = (directory.path() / "ZOLVANE.DAT").string();
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(0, bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address));
  const std::optional<LoadStatus> status = LoadInChild(directory.path());
  close(fd);
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(LoadStatus::Loaded, *status);
}

TEST(DictionaryPlaceFaults, DanglingSymbolicLink) {
  TemporaryDirectory directory;
  std::filesystem::create_symlink(directory.path() / "absent", directory.path() / "ZOLVANE.DAT");
  EXPECT_EQ(LoadStatus::Missing, LoadInChild(directory.path()));
}

// A file of `size` bytes that are all NUL apart from `tail` at its end; the file system stores
// the NUL bytes as a hole, so that the file takes almost no disk space.
std::filesystem::path SparseFile(const std::filesystem::path& file, std::string_view head,
                                 off_t size, std::string_view tail) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(static_cast<ssize_t>(head.size()), write(fd, head.data(), head.size()));
  EXPECT_EQ(0, ftruncate(fd, size - static_cast<off_t>(tail.size())));
  EXPECT_EQ(static_cast<ssize_t>(tail.size()),
            pwrite(fd, tail.data(), tail.size(), size - static_cast<off_t>(tail.size())));
  close(fd);
  return file;
}

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(DictionarySizeFaults, SeveralHundredMegabytesWithoutAColonLoadInBoundedMemory) {
  constexpr off_t kSize = off_t{300} << 20;
  constexpr long kAllowedGrowthKilobytes = 64 << 10;
  TemporaryDirectory directory;
  const std::filesystem::path file =
      SparseFile(directory.path() / "ZOLVANE.DAT", "", kSize, "\r\n金:kim\r\n");
  // Measured in a child, whose peak starts from the test's own resident size.
  const std::optional<std::string> result = RunInChild(
      [&] {
        const long before = PeakResidentKilobytes();
        Dictionary dictionary;
        const LoadStatus status = LoadDictionary(dictionary, file, CodePage("UTF-8"));
        const bool loadedOne = status == LoadStatus::Loaded && dictionary.intEntryCount() == 1 &&
                               dictionary.strChinese(1) == u"金";
        return std::string(loadedOne ? "loaded " : "failed ") +
               std::to_string(PeakResidentKilobytes() - before);
      },
      std::chrono::seconds(600));
  ASSERT_TRUE(result.has_value());
  const std::size_t space = result->find(' ');
  EXPECT_EQ("loaded", result->substr(0, space));
  const long growth = std::stol(result->substr(space + 1));
  RecordProperty("PeakResidentGrowthKilobytes", std::to_string(growth));
  EXPECT_LT(growth, kAllowedGrowthKilobytes) << "peak resident memory grew by this many kilobytes";
}

TEST(DictionarySizeFaults, OneHundredMegabyteReadingLoadsWhole) {
  constexpr off_t kReading = off_t{100} << 20;
  TemporaryDirectory directory;
  const std::filesystem::path file =
      SparseFile(directory.path() / "ZOLVANE.DAT", "a:", 2 + kReading + 5, "\r\nb:c");
  Dictionary dictionary;
  ASSERT_EQ(LoadStatus::Loaded, LoadDictionary(dictionary, file, CodePage("UTF-8")));
  ASSERT_EQ(2, dictionary.intEntryCount());
  EXPECT_EQ(u"a", dictionary.strChinese(1));
  EXPECT_EQ(static_cast<std::size_t>(kReading), dictionary.strKorean(1).size());
  EXPECT_EQ(std::u16string::npos, dictionary.strKorean(1).find_first_not_of(u'\0'));
  EXPECT_EQ(u"c", dictionary.strKorean(2));
}

}  // namespace
}  // namespace zolvane
