// zolvane-convert: the window's two Convert commands for batch use on the command line.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace zolvane {

enum ExitStatus : int { kAllFound = 0, kSomethingNotFound = 1, kUsageOrLoadError = 2 };

// Runs the companion on its arguments (without the program name); requests come from the
// arguments or, when there are none, from the lines of `in`.
int RunCompanion(std::span<const std::string> arguments, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace zolvane
