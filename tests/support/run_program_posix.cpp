// Running a program on POSIX systems, with posix_spawn.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/run_with_stream_files.h"

extern char** environ;

namespace zolvane {
namespace {

std::string_view NameOf(std::string_view variable) {
  return variable.substr(0, variable.find('='));
}

}  // namespace

int RunWithStreamFiles(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments,
                       const std::filesystem::path& directory, const StreamFiles& files,
                       const std::vector<std::string>& variables) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, files.in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, files.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, files.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);

  std::vector<std::string> argumentCopies(arguments);
  std::string programName = program.string();
  std::vector<char*> argv{programName.data()};
  for (std::string& argument : argumentCopies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::vector<std::string> variableCopies(variables);
  std::vector<char*> environment;
  for (std::string& variable : variableCopies) environment.push_back(variable.data());
  for (char** variable = environ; *variable != nullptr; ++variable) {
    bool replaced = false;
    for (const std::string& added : variables) replaced |= NameOf(added) == NameOf(*variable);
    if (!replaced) environment.push_back(*variable);
  }
  environment.push_back(nullptr);

  int exitStatus = -1;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) exitStatus = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  return exitStatus;
}

}  // namespace zolvane
