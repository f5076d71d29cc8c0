// Start-up under Wine: from the creation of a process to its first painted frame, for zolvane.exe's
// window with the bundled dictionary and for an empty window of the same size, launched in turn,
// and the ratio of their medians, all from one run.
//   zolvane_startup_bench FIRST_FRAME_EXE DATA_FOLDER [LAUNCHES]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

double Frequency() {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(frequency.QuadPart);
}

// The milliseconds from just before the process is created to the first frame it reports.
std::optional<double> Launch(const std::wstring& program, const wchar_t* mode,
                             const std::wstring& folder) {
  SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) return std::nullopt;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  std::wstring commandLine = L"\"" + program + L"\" " + mode;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER start{};
  QueryPerformanceCounter(&start);
  const BOOL created = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      0, nullptr, folder.c_str(), &startup, &process);
  CloseHandle(writeEnd);
  std::string output;
  char buffer[64];
  DWORD count = 0;
  while (created && ReadFile(readEnd, buffer, sizeof buffer, &count, nullptr) && count > 0) {
    output.append(buffer, count);
  }
  CloseHandle(readEnd);
  if (!created) return std::nullopt;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  long long painted = 0;
  if (status != 0 || std::sscanf(output.c_str(), "%lld", &painted) != 1) return std::nullopt;
  return static_cast<double>(painted - start.QuadPart) * 1000.0 / Frequency();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zolvane_startup_bench FIRST_FRAME_EXE DATA_FOLDER [LAUNCHES]\n");
    return 2;
  }
  const std::wstring program = argv[1];
  const std::wstring folder = argv[2];
  const int launches = argc > 3 ? std::max(1, _wtoi(argv[3])) : 10;
  // One launch of each first, which the medians leave out: it fills the system's caches.
  std::vector<double> zolvane;
  std::vector<double> empty;
  for (int i = -1; i < launches; ++i) {
    const std::optional<double> programMs = Launch(program, L"zolvane", folder);
    const std::optional<double> emptyMs = Launch(program, L"empty", folder);
    if (!programMs || !emptyMs) {
      std::fprintf(stderr, "zolvane_startup_bench: a launch failed\n");
      return 1;
    }
    if (i < 0) continue;
    zolvane.push_back(*programMs);
    empty.push_back(*emptyMs);
  }
  const double zolvaneMedian = Median(zolvane);
  const double emptyMedian = Median(empty);
  std::printf("launches of each: %d\n", launches);
  std::printf("zolvane.exe to its first painted frame: %.1f ms (median; %.1f to %.1f)\n",
              zolvaneMedian, *std::min_element(zolvane.begin(), zolvane.end()),
              *std::max_element(zolvane.begin(), zolvane.end()));
  std::printf("empty window of the same size: %.1f ms (median; %.1f to %.1f)\n", emptyMedian,
              *std::min_element(empty.begin(), empty.end()),
              *std::max_element(empty.begin(), empty.end()));
  std::printf("ratio: %.2f\n", zolvaneMedian / emptyMedian);
  return 0;
}
