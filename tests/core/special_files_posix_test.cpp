// A FIFO or a device in the dictionary's place on POSIX systems.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "dictionary/load_dictionary.h"
#include "tests/support/temporary_directory.h"

namespace zolvane {
namespace {

TEST(SpecialFilesTest, AFifoOrADeviceIsNotReadAsADictionary) {
  const TemporaryDirectory directory;
  const std::filesystem::path fifo = directory.path() / "fifo.DAT";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  for (const std::filesystem::path& file : {fifo, std::filesystem::path("/dev/zero")}) {
    SCOPED_TRACE(file.string());
    Dictionary dictionary;
    EXPECT_EQ(LoadStatus::NotAFile, LoadDictionary(dictionary, file, CodePage("UTF-8")));
  }
}

}  // namespace
}  // namespace zolvane
