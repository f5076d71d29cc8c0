#include "tests/support/run_program.h"

#include <fstream>

#include "tests/support/read_file.h"
#include "tests/support/run_with_stream_files.h"

namespace zolvane {

ProgramRun RunProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& directory, std::string_view input,
                      const std::vector<std::string>& variables) {
  const StreamFiles files{directory / "stdin", directory / "stdout", directory / "stderr"};
  std::ofstream(files.in, std::ios::binary)
      .write(input.data(), static_cast<std::streamsize>(input.size()));
  ProgramRun run;
  run.status = RunWithStreamFiles(program, arguments, directory, files, variables);
  run.out = ReadFile(files.out).value_or("");
  run.err = ReadFile(files.err).value_or("");
  return run;
}

}  // namespace zolvane
