/*
 * Joins each non-empty unit with what was collected at the same index into one string, passing
 * over empty units.
 */
#include "conversion/result_lines.h"

namespace zolvane {

std::u16string BuildResultText(const Units& units, const Collected& collected) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    // The 3 counts the separator, CR and LF.
    if (!units[i].empty()) length += units[i].size() + collected[i].size() + 3;
  }
  std::u16string text;
  text.reserve(length);
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].empty()) continue;
    text += units[i];
    text += RESULT_SEPARATOR;
    text += collected[i];
    text += u"\r\n";
  }
  return text;
}

}  // namespace zolvane
