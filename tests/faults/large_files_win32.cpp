// Huge files and peak memory on Windows: a sparse file where the file system has them, and the
// peak working set, measured in the test's own process (each test runs in a process of its own).
#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <winioctl.h>

#include "tests/faults/large_files.h"

namespace zolvane {
namespace {

std::optional<std::int64_t> PeakWorkingSetKilobytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return std::nullopt;
  return static_cast<std::int64_t>(counters.PeakWorkingSetSize / 1024);
}

bool WriteAt(HANDLE file, std::uint64_t offset, std::string_view bytes) {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(offset);
  DWORD written = 0;
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) &&
         WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace

void WriteSparseFile(const std::filesystem::path& file, std::string_view head, std::uint64_t size,
                     std::string_view tail) {
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    throw std::filesystem::filesystem_error("cannot create", file, std::error_code());
  }
  // Where the file system has no sparse files the NUL bytes take their room on the disk.
  DWORD ignored = 0;
  DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
  const bool written = WriteAt(handle, 0, head) && WriteAt(handle, size - tail.size(), tail);
  CloseHandle(handle);
  if (!written) throw std::filesystem::filesystem_error("cannot write", file, std::error_code());
}

std::optional<PeakGrowth> MeasurePeakGrowth(const std::function<bool()>& body) {
  const std::optional<std::int64_t> before = PeakWorkingSetKilobytes();
  const bool passed = body();
  const std::optional<std::int64_t> after = PeakWorkingSetKilobytes();
  if (!before || !after) return std::nullopt;
  return PeakGrowth{passed, *after - *before};
}

}  // namespace zolvane
