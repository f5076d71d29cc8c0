// The platform's part of RunProgram: starting a program with its standard streams on files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zolvane {

struct StreamFiles {
  std::filesystem::path in;
  std::filesystem::path out;
  std::filesystem::path err;
};

// Runs `program` with `arguments` (UTF-8) in `directory`, its standard input read from
// `files.in` and its output and errors written to `files.out` and `files.err`, with the
// environment's variables and `variables` ("NAME=value", replacing those of the same name).
// Gives the exit status, or -1 when the program did not start or end normally.
int RunWithStreamFiles(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments,
                       const std::filesystem::path& directory, const StreamFiles& files,
                       const std::vector<std::string>& variables);

}  // namespace zolvane
