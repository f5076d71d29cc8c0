// Start-up under Wine: from the creation of a process to its first painted frame, for zolvane.exe's
// window with the bundled dictionary and for each of its floors, launched in turn, LAUNCHES of each
// (default 10). Prints a table, one row a line with its columns parted by tabs: the median time of
// each program, then the median of zolvane.exe's ratios to each floor, launch by launch, with its
// goal.
//   zolvane_startup_bench FIRST_FRAME_EXE PLAIN_WINDOW_EXE BARE_WINDOW_EXE DATA_FOLDER [LAUNCHES]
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
std::optional<double> Launch(const std::wstring& program, const std::wstring& mode,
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

struct Program {
  const char* name;
  std::wstring exe;
  std::wstring mode;
  // The goal for zolvane.exe's median over this one's; empty for zolvane.exe and a floor without.
  const char* goal;
  std::vector<double> milliseconds;
};

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: zolvane_startup_bench FIRST_FRAME_EXE PLAIN_WINDOW_EXE BARE_WINDOW_EXE "
                 "DATA_FOLDER [LAUNCHES]\n");
    return 2;
  }
  const std::wstring folder = argv[4];
  const int launches = argc > 5 ? std::max(1, _wtoi(argv[5])) : 10;
  std::vector<Program> programs{
      {"zolvane.exe", argv[1], L"zolvane", "", {}},
      {"the same window built plainly", argv[2], L"", "<= 1.10", {}},
      {"empty window", argv[1], L"empty", "<= 1.30", {}},
      {"a bare exe", argv[3], L"", "", {}},
  };
  // One launch of each first, which the medians leave out: it fills the system's caches.
  for (int i = -1; i < launches; ++i) {
    for (Program& program : programs) {
      const std::optional<double> milliseconds = Launch(program.exe, program.mode, folder);
      if (!milliseconds) {
        std::fprintf(stderr, "zolvane_startup_bench: a launch of %s failed\n", program.name);
        return 1;
      }
      if (i >= 0) program.milliseconds.push_back(*milliseconds);
    }
  }
  std::printf("Measure\tMedian (range)\tGoal\n");
  for (const Program& program : programs) {
    const auto [least, most] =
        std::minmax_element(program.milliseconds.begin(), program.milliseconds.end());
    std::printf("Start-up: first frame, %s (ms of %d launches)\t%.1f  (%.1f to %.1f)\t\n",
                program.name, launches, Median(program.milliseconds), *least, *most);
  }
  // Each ratio is taken launch by launch, zolvane.exe's against the floor's launched beside it, so
  // that what slows the machine for a while slows both sides alike.
  const std::vector<double>& zolvane = programs.front().milliseconds;
  for (const Program& floor : programs) {
    if (&floor == &programs.front()) continue;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < zolvane.size(); ++i) {
      ratios.push_back(zolvane[i] / floor.milliseconds[i]);
    }
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("Start-up: first frame / %s\t%.2f  (%.2f to %.2f)\t%s\n", floor.name,
                Median(ratios), *least, *most, floor.goal);
  }
  return 0;
}
