// Runs the built zolvane-convert as a user would, with a small dictionary beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/read_file.h"
#include "tests/support/temporary_directory.h"

extern char** environ;

namespace zolvane {
namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class CompanionTest : public testing::Test {
 protected:
  CompanionTest() { directory_.Write("ZOLVANE.DAT", "金:kim\r\n金:kum\r\n今:kum\r\n朴:pak\r\n"); }

  Outcome Convert(std::vector<std::string> arguments, std::string_view input = "") {
    const std::filesystem::path in = directory_.Write("stdin", input);
    const std::filesystem::path out = directory_.path() / "stdout";
    const std::filesystem::path err = directory_.path() / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory_.path().c_str());
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    arguments.insert(arguments.begin(), ZOLVANE_CONVERT);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The user's Zolvane folder is the test's own, never the real one.
    std::string dataHome = "XDG_DATA_HOME=" + (directory_.path() / "data-home").string();
    std::vector<char*> environment{dataHome.data()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
      if (!std::string_view(*variable).starts_with("XDG_DATA_HOME=")) {
        environment.push_back(*variable);
      }
    }
    environment.push_back(nullptr);
    pid_t pid = 0;
    Outcome run;
    if (posix_spawn(&pid, ZOLVANE_CONVERT, &actions, nullptr, argv.data(), environment.data()) ==
        0) {
      int status = 0;
      waitpid(pid, &status, 0);
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(out).value_or("");
    run.err = ReadFile(err).value_or("");
    return run;
  }

  // The dictionary in the user's Zolvane folder.
  std::filesystem::path WriteUsersDictionary(std::string_view bytes) const {
    const std::filesystem::path folder = directory_.path() / "data-home" / "zolvane";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ZOLVANE.DAT", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return folder / "ZOLVANE.DAT";
  }

  TemporaryDirectory directory_;
};

TEST_F(CompanionTest, ConvertsEachArgumentAsTheWindowWould) {
  const Outcome c2k = Convert({"c2k", "  金 山! ", "朴"});
  EXPECT_EQ(0, c2k.status);
  EXPECT_EQ("金：kim   kum   \n山：\n朴：pak   \n", c2k.out);
  EXPECT_EQ("", c2k.err);

  const Outcome k2c = Convert({"k2c", "Kum San", "PARK"});
  EXPECT_EQ(0, k2c.status);
  EXPECT_EQ("kum：金今\nsan：\npak：朴\n", k2c.out);
}

TEST_F(CompanionTest, ReadsHangulSyllablesAsTheirReadings) {
  const Outcome run = Convert({"k2c", "김", "박김"});
  EXPECT_EQ(0, run.status);
  EXPECT_EQ("kim：金\npak：朴\nkim：金\n", run.out);
  EXPECT_EQ("", run.err);
}

TEST_F(CompanionTest, ReadsRequestsFromStandardInput) {
  const Outcome run = Convert({"k2c"}, "kim\r\n\r\n   \nnothing\rkum");
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("kim：金\nkum：金今\n", run.out);
  EXPECT_EQ("The program doesn't find the corresponding Chinese characters.\n", run.err);
}

TEST_F(CompanionTest, ReportsWhatWasNotFound) {
  const Outcome run = Convert({"c2k", "abc", "山"});
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_EQ(
      "The program doesn't find the corresponding Romanized Korean characters.\n"
      "The program doesn't find the corresponding Romanized Korean characters.\n",
      run.err);
  EXPECT_EQ(0, Convert({"c2k", "   "}).status);  // an empty request finds nothing to look for
}

TEST_F(CompanionTest, UsesTheDictionaryNamedOnTheCommandLine) {
  directory_.Write("other.DAT", "山:san\r\n");
  const Outcome run = Convert({"--dictionary", "other.DAT", "c2k", "山"});
  EXPECT_EQ(0, run.status);
  EXPECT_EQ("山：san   \n", run.out);
  EXPECT_EQ("山：san   \n", Convert({"--dictionary=other.DAT", "c2k", "山"}).out);
}

TEST_F(CompanionTest, AFailedLoadNamesTheFile) {
  const Outcome missing = Convert({"--dictionary", "absent.DAT", "c2k", "金"});
  EXPECT_EQ(2, missing.status);
  EXPECT_EQ("The program can't open the disk file \"absent.DAT\".\n", missing.err);

  std::filesystem::remove(directory_.path() / "ZOLVANE.DAT");
  const Outcome fallback = Convert({"c2k", "金"});
  EXPECT_EQ(2, fallback.status);
  EXPECT_EQ("The program can't open the disk file \"ZOLVANE.DAT\".\n", fallback.err);
}

TEST_F(CompanionTest, WithoutADictionaryHereItReadsTheUsersOwn) {
  WriteUsersDictionary("山:san\r\n");
  EXPECT_EQ(1, Convert({"c2k", "山"}).status);  // the current directory's comes first

  std::filesystem::remove(directory_.path() / "ZOLVANE.DAT");
  const Outcome run = Convert({"c2k", "山"});
  EXPECT_EQ(0, run.status);
  EXPECT_EQ("山：san   \n", run.out);
}

TEST_F(CompanionTest, AUsersDictionaryThatFailsToLoadIsNamedInFull) {
  std::filesystem::remove(directory_.path() / "ZOLVANE.DAT");
  const std::filesystem::path users = WriteUsersDictionary("");
  std::filesystem::remove(users);
  std::filesystem::create_directory(users);  // there, but no file to read
  const Outcome run = Convert({"c2k", "金"});
  EXPECT_EQ(2, run.status);
  EXPECT_EQ("The program can't open the disk file \"" + users.string() + "\".\n", run.err);
}

TEST_F(CompanionTest, UsageErrorsAndHelp) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {}, {"x2y", "金"}, {"--bogus", "c2k"}, {"--dictionary"}}) {
    const Outcome run = Convert(arguments);
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("Usage: zolvane-convert")) << run.err;
  }
  const Outcome help = Convert({"--help"});
  EXPECT_EQ(0, help.status);
  EXPECT_NE(std::string::npos, help.out.find("Usage: zolvane-convert"));
}

}  // namespace
}  // namespace zolvane
