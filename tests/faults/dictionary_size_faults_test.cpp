// Dictionaries of hundreds of megabytes: the load reads them in pieces, in bounded memory, and a
// reading of a hundred megabytes still loads whole.
#include <gtest/gtest.h>

#include <string>

#include "dictionary/load_dictionary.h"
#include "tests/faults/large_files.h"
#include "tests/support/temporary_directory.h"

namespace zolvane {
namespace {

TEST(DictionarySizeFaults, SeveralHundredMegabytesWithoutAColonLoadInBoundedMemory) {
  constexpr std::uint64_t kSize = std::uint64_t{300} << 20;
  constexpr std::int64_t kAllowedGrowthKilobytes = 64 << 10;
  const TemporaryDirectory directory;
  const std::filesystem::path file = directory.path() / "ZOLVANE.DAT";
  WriteSparseFile(file, "", kSize, "\r\n金:kim\r\n");
  const std::optional<PeakGrowth> growth = MeasurePeakGrowth([&] {
    Dictionary dictionary;
    return LoadDictionary(dictionary, file, CodePage("UTF-8")) == LoadStatus::Loaded &&
           dictionary.intEntryCount() == 1 && dictionary.strChinese(1) == u"金";
  });
  ASSERT_TRUE(growth.has_value());
  EXPECT_TRUE(growth->passed) << "the one entry after the NUL bytes was not loaded";
  RecordProperty("PeakMemoryGrowthKilobytes", std::to_string(growth->kilobytes));
  EXPECT_LT(growth->kilobytes, kAllowedGrowthKilobytes)
      << "the peak of the memory in use grew by this many kilobytes";
}

TEST(DictionarySizeFaults, OneHundredMegabyteReadingLoadsWhole) {
  constexpr std::uint64_t kReading = std::uint64_t{100} << 20;
  const TemporaryDirectory directory;
  const std::filesystem::path file = directory.path() / "ZOLVANE.DAT";
  WriteSparseFile(file, "a:", 2 + kReading + 5, "\r\nb:c");
  Dictionary dictionary;
  ASSERT_EQ(LoadStatus::Loaded, LoadDictionary(dictionary, file, CodePage("UTF-8")));
  ASSERT_EQ(2, dictionary.intEntryCount());
  EXPECT_EQ(u"a", dictionary.strChinese(1));
  EXPECT_EQ(kReading, dictionary.strKorean(1).size());
  EXPECT_EQ(std::u16string::npos, dictionary.strKorean(1).find_first_not_of(u'\0'));
  EXPECT_EQ(u"c", dictionary.strKorean(2));
}

}  // namespace
}  // namespace zolvane
