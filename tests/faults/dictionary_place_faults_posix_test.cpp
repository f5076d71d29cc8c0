// On POSIX systems, what may stand in the dictionary's place besides a file or a directory: a
// FIFO, a device, a socket, a dangling link. The load fails as stated, and never hangs.
#include <gtest/gtest.h>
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

}  // namespace
}  // namespace zolvane
