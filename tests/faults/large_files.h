// Huge dictionary files that take almost no disk space, and the memory a load takes; one
// implementation per platform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace zolvane {

// Writes `file`: `head`, then NUL bytes, then `tail` at its very end, `size` bytes in all. The
// NUL bytes are left to the file system as a hole where it can.
void WriteSparseFile(const std::filesystem::path& file, std::string_view head, std::uint64_t size,
                     std::string_view tail);

struct PeakGrowth {
  bool passed;             // what `body` returned
  std::int64_t kilobytes;  // how far the peak of the memory in use rose while it ran
};

// Runs `body` and measures the rise of the process's peak memory (resident set, working set)
// that it causes; nothing when it could not be measured.
std::optional<PeakGrowth> MeasurePeakGrowth(const std::function<bool()>& body);

}  // namespace zolvane
