// Huge files and peak memory on POSIX systems: ftruncate leaves a hole, and the load is measured
// in a child, whose peak starts from the test's own resident size.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/faults/large_files.h"
#include "tests/support/child_process.h"

namespace zolvane {
namespace {

std::int64_t PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

void WriteSparseFile(const std::filesystem::path& file, std::string_view head, std::uint64_t size,
                     std::string_view tail) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const auto tailAt = static_cast<off_t>(size - tail.size());
  const bool written =
      fd >= 0 && write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
      ftruncate(fd, tailAt) == 0 &&
      pwrite(fd, tail.data(), tail.size(), tailAt) == static_cast<ssize_t>(tail.size());
  if (fd >= 0) close(fd);
  if (!written) throw std::filesystem::filesystem_error("cannot write", file, std::error_code());
}

std::optional<PeakGrowth> MeasurePeakGrowth(const std::function<bool()>& body) {
  const std::optional<std::string> result = RunInChild(
      [&] {
        const std::int64_t before = PeakResidentKilobytes();
        const bool passed = body();
        return std::string(passed ? "1 " : "0 ") + std::to_string(PeakResidentKilobytes() - before);
      },
      std::chrono::seconds(600));
  if (!result) return std::nullopt;
  return PeakGrowth{result->front() == '1', std::stoll(result->substr(2))};
}

}  // namespace zolvane
