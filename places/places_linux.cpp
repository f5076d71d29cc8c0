#include <stdlib.h>

#include "places/places.h"

namespace zolvane {
namespace {

// An environment variable that holds an absolute path; the XDG base directories ignore the rest.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
  const char* value = getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return executable.parent_path();
}

std::optional<std::filesystem::path> UserZolvaneFolder() {
  if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME")) return *dataHome / "zolvane";
  if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share/zolvane";
  return std::nullopt;
}

}  // namespace zolvane
