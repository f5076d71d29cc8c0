// Bad dictionary files as users hand them to the program, each with the outcome it must have:
// the load either succeeds with the stated entries or fails (the program then shows its message
// and ends); it never crashes, hangs or runs out of memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/load_dictionary.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_directory.h"

namespace zolvane {
namespace {

using Entry = std::pair<std::u16string, std::u16string>;

// Counts pieces, not bytes: Repeat("金", 32765) is 98295 bytes long, since 金 takes three bytes in
// UTF-8.
std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Line i becomes entry i and carries its own number as the reading, so looking at entry 10000
// shows which line filled the last place.
std::string NumberedLines(int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += "c:" + std::to_string(i) + "\r\n";
  return lines;
}

// One case of the parameterized test below. The bytes come from a function, so the large inputs
// are built when their case runs and not when the table is set up. entryCount and entries are
// compared only after a successful load; rows that expect a failure leave them at 0 and empty.
struct FileRow {
  const char* name;
  std::function<std::string()> bytes;
  const char* codePage;
  LoadStatus status;
  int entryCount;
  // Entries worth a look, by their 1-based number.
  std::vector<std::pair<int, Entry>> entries;
};

// GoogleTest finds this overload through the namespace of FileRow, so it has to stay there.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FileRow& row, std::ostream* out) { *out << row.name; }

// Colon positions are 1-based and count UTF-16 units: after 32765 units the colon is at 32766 and
// the line loads, after 32766 units the load fails. 金 is one unit, so 32765 of them fit despite
// their 98295 bytes; U+20000 is two, so 16383 of them make 32766 and do not. In the
// split-character row 65535 line feeds leave only the first byte of 金 inside the first 65536
// bytes. The 10001st usable line ends the reading, which is why a colon too far out matters after
// 10000 lines but not after 10001.
const FileRow kFileRows[] = {
    {"EmptyFile", [] { return std::string(); }, "UTF-8", LoadStatus::Loaded, 0, {}},
    {"OnlyUnusableLines",
     [] { return std::string("\r\n:kim\r\nno colon\r\n金：kim\r\n   \r\n\n\r"); },
     "UTF-8",
     LoadStatus::Loaded,
     0,
     {}},
    {"InvalidUtf8Bytes",
     [] { return std::string("\xFF\xC3(:k\xE9m\r\n\xED\xA0\x80:lone\r\n\xE9\x87"); },
     "UTF-8",
     LoadStatus::Loaded,
     2,
     {{1, {u"\uFFFD\uFFFD(", u"k\uFFFDm"}}, {2, {u"\uFFFD\uFFFD\uFFFD", u"lone"}}}},
    {"InvalidEucKrBytes",
     [] { return std::string("\xD1\xD1:kim\r\n\xD1:x\r\n\xFF\xFF:y"); },
     "EUC-KR",
     LoadStatus::Loaded,
     3,
     {{1, {u"金", u"kim"}}, {2, {u"\uFFFD", u"x"}}, {3, {u"\uFFFD\uFFFD", u"y"}}}},
    {"NulBytesInsideLines",
     [] { return std::string("a\0b:k\0m\r\n\0:x\r\n", 14); },
     "UTF-8",
     LoadStatus::Loaded,
     2,
     {{1, {std::u16string(u"a\0b", 3), std::u16string(u"k\0m", 3)}},
      {2, {std::u16string(u"\0", 1), u"x"}}}},
    {"ByteOrderMarkOnlyAtTheStartIsSkipped",
     [] { return std::string("\xEF\xBB\xBF金:kim\r\n\xEF\xBB\xBF山:san"); },
     "UTF-8",
     LoadStatus::Loaded,
     2,
     {{1, {u"金", u"kim"}}, {2, {u"\uFEFF山", u"san"}}}},
    {"ByteOrderMarkTakesNoPosition",
     [] { return std::string("\xEF\xBB\xBF:kim"); },
     "UTF-8",
     LoadStatus::Loaded,
     0,
     {}},
    {"MixedLineEnds",
     [] { return std::string("a:1\rb:2\nc:3\r\nd:4\n\re:5\r\r\nf:6"); },
     "UTF-8",
     LoadStatus::Loaded,
     6,
     {{1, {u"a", u"1"}}, {4, {u"d", u"4"}}, {5, {u"e", u"5"}}, {6, {u"f", u"6"}}}},
    {"FirstColonAt32766",
     [] { return std::string(32765, 'x') + ":kim"; },
     "UTF-8",
     LoadStatus::Loaded,
     1,
     {{1, {std::u16string(32765, u'x'), u"kim"}}}},
    {"FirstColonAt32767",
     [] { return "a:1\r\n" + std::string(32766, 'x') + ":kim"; },
     "UTF-8",
     LoadStatus::ColonTooFar,
     0,
     {}},
    {"ColonPositionCountsCharactersNotBytes",
     [] { return Repeat("金", 32765) + ":kim"; },
     "UTF-8",
     LoadStatus::Loaded,
     1,
     {}},
    {"ColonPositionCountsBothHalvesOfAPair",
     [] { return Repeat("\xF0\xA0\x80\x80", 16383) + ":ka"; },
     "UTF-8",
     LoadStatus::ColonTooFar,
     0,
     {}},
    {"LongLineWithoutColonThenColonFarOut",
     [] { return std::string(100000, 'x') + ":kim"; },
     "UTF-8",
     LoadStatus::ColonTooFar,
     0,
     {}},
    {"CharacterSplitBetweenTwoReads",
     [] { return std::string(65535, '\n') + "金:kim"; },
     "UTF-8",
     LoadStatus::Loaded,
     1,
     {{1, {u"金", u"kim"}}}},
    {"TenThousandUsableLines",
     [] { return NumberedLines(10000); },
     "UTF-8",
     LoadStatus::Loaded,
     10000,
     {{10000, {u"c", u"10000"}}}},
    {"TenThousandAndOneUsableLines",
     [] { return NumberedLines(10001); },
     "UTF-8",
     LoadStatus::Loaded,
     10000,
     {{10000, {u"c", u"10000"}}}},
    {"NothingAfterTheTenThousandAndFirstIsRead",
     [] { return NumberedLines(10001) + std::string(40000, 'x') + ":never read"; },
     "UTF-8",
     LoadStatus::Loaded,
     10000,
     {}},
    {"AFullTableStillReadsOnThroughUnusableLines",
     [] { return NumberedLines(10000) + "no colon\r\n" + std::string(40000, 'x') + ":far"; },
     "UTF-8",
     LoadStatus::ColonTooFar,
     0,
     {}},
};

// GoogleTest makes a new fixture for each row, so each row writes its file into a directory of its
// own.
class DictionaryFileFaults : public testing::TestWithParam<FileRow> {
 protected:
  TemporaryDirectory directory_;
};

TEST_P(DictionaryFileFaults, LoadsOrFailsAsStated) {
  const FileRow& row = GetParam();
  Dictionary dictionary;
  // Path and code page are passed in, so this form does not depend on the current directory and
  // can run in the test process itself.
  const LoadStatus status = LoadDictionary(dictionary, directory_.Write("ZOLVANE.DAT", row.bytes()),
                                           CodePage(row.codePage));
  ASSERT_EQ(row.status, status);
  // Rows that expect a failure end here; what the dictionary holds after a failed load is not
  // checked.
  if (status != LoadStatus::Loaded) return;
  // Must stop the test on a mismatch, since the loop below asks for entries by number and they
  // might not exist.
  ASSERT_EQ(row.entryCount, dictionary.intEntryCount());
  for (const auto& [number, entry] : row.entries) {
    EXPECT_EQ(entry.first, dictionary.strChinese(number)) << "entry " << number;
    EXPECT_EQ(entry.second, dictionary.strKorean(number)) << "entry " << number;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, DictionaryFileFaults, testing::ValuesIn(kFileRows),
                         [](const testing::TestParamInfo<FileRow>& row) {
                           // The row name becomes part of the test name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(row.param.name);
                         });

// Loads with the program's own form in `directory`, in a child process that must end within
// ten seconds; gives the status, or nothing when the child hung or died.
std::optional<LoadStatus> LoadInChild(const std::filesystem::path& directory) {
  // The child hands back a string, so the status travels as a decimal number and is cast back
  // below.
  const std::optional<std::string> result = RunInChild(
      [&] {
        // The one-argument load looks for ZOLVANE.DAT in the current directory. That directory
        // belongs to the whole process, so it is changed only in the child.
        std::filesystem::current_path(directory);
        Dictionary dictionary;
        return std::to_string(static_cast<int>(LoadDictionary(dictionary)));
      },
      std::chrono::seconds(10));
  if (!result) return std::nullopt;
  return static_cast<LoadStatus>(std::stoi(*result));
}

TEST(DictionaryPlaceFaults, MissingFile) {
  TemporaryDirectory directory;
  // An empty optional equals no status, so a child that hung or died fails this comparison too.
  EXPECT_EQ(LoadStatus::Missing, LoadInChild(directory.path()));
}

TEST(DictionaryPlaceFaults, DirectoryNamedZolvaneDat) {
  TemporaryDirectory directory;
  // On POSIX systems a directory can be opened for reading and only the read fails, so it has to
  // be recognized by its kind.
  std::filesystem::create_directory(directory.path() / "ZOLVANE.DAT");
  EXPECT_EQ(LoadStatus::NotAFile, LoadInChild(directory.path()));
}

TEST(DictionaryPlaceFaults, FifoWithoutWriterDoesNotHang) {
  TemporaryDirectory directory;
  // A plain open of a FIFO for reading waits until a writer comes. None does here, so such a load
  // would run into the ten-second limit.
  ASSERT_EQ(0, mkfifo((directory.path() / "ZOLVANE.DAT").c_str(), 0600));
  EXPECT_EQ(LoadStatus::NotAFile, LoadInChild(directory.path()));
}

TEST(DictionaryPlaceFaults, CharacterDevice) {
  TemporaryDirectory directory;
  // A link stands in for the device, as making a device node needs special rights. Read like a
  // file, /dev/null would pass for an empty dictionary and give Loaded with no entries.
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
  // sun_path is a short fixed array and the copy includes the final NUL, so the path must be
  // strictly shorter than it.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // bind is what creates the socket's entry in the file system.
  ASSERT_EQ(0, bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address));
  const std::optional<LoadStatus> status = LoadInChild(directory.path());
  close(fd);
  // An empty optional would also count as different from Loaded, so a hang or crash has to be
  // ruled out first.
  ASSERT_TRUE(status.has_value());
  // Which failure it is stays open; a socket cannot be opened like a file, so the load may fail
  // before it looks at the kind.
  EXPECT_NE(LoadStatus::Loaded, *status);
}

TEST(DictionaryPlaceFaults, DanglingSymbolicLink) {
  TemporaryDirectory directory;
  // The link itself exists, but the load goes by its target.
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
  // Growing the file is what makes the hole. The size must cover head and tail together, or this
  // would cut into the head.
  EXPECT_EQ(0, ftruncate(fd, size - static_cast<off_t>(tail.size())));
  // ftruncate leaves the file offset just after the head, so the tail is written at an explicit
  // position.
  EXPECT_EQ(static_cast<ssize_t>(tail.size()),
            pwrite(fd, tail.data(), tail.size(), size - static_cast<off_t>(tail.size())));
  close(fd);
  return file;
}

// A high-water mark that never falls while the process lives, so only the growth between two calls
// says anything. Linux gives it in kilobytes.
long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(DictionarySizeFaults, SeveralHundredMegabytesWithoutAColonLoadInBoundedMemory) {
  constexpr off_t kSize = off_t{300} << 20;
  // 64 megabytes against a file of 300: a loader that kept the line without a colon in memory
  // would go far beyond it.
  constexpr long kAllowedGrowthKilobytes = 64 << 10;
  TemporaryDirectory directory;
  // The NUL bytes form one unusable line, which the tail's first CR LF ends, so 金 becomes entry 1.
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
        // Outcome and growth share the one string the child can return, as in "loaded 1234", and
        // are split at the space below.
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
  // A NUL byte in UTF-8 decodes to one UTF-16 unit, so the byte count is also the expected length.
  EXPECT_EQ(static_cast<std::size_t>(kReading), dictionary.strKorean(1).size());
  EXPECT_EQ(std::u16string::npos, dictionary.strKorean(1).find_first_not_of(u'\0'));
  // Shows that the line after the huge reading is still found and split properly.
  EXPECT_EQ(u"c", dictionary.strKorean(2));
}

}  // namespace
}  // namespace zolvane
