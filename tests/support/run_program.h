// Runs a program as a user would from a shell, its standard streams redirected to files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not start or end normally
  std::string out;
  std::string err;
};

// Runs `program` with `arguments` (UTF-8) in `directory`, its standard input the bytes `input`,
// with the environment's variables and `variables` ("NAME=value", replacing those of the same
// name). The standard streams pass through the files stdin, stdout and stderr in `directory`.
ProgramRun RunProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& directory, std::string_view input,
                      const std::vector<std::string>& variables = {});

}  // namespace zolvane
