// The companion's standard streams as C++ streams of bytes in one code page: on POSIX systems the
// locale's.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/companion.h"
#include "text/code_page.h"

namespace zolvane {

class CodePageStreams final : public CompanionStreams {
 public:
  CodePageStreams(std::istream& in, std::ostream& out, std::ostream& err, CodePage codePage);

  // A line at a time, so that an interactive session answers each request at once.
  bool ReadInput(std::u16string& text) override;
  bool WriteOutput(std::u16string_view text) override;
  // Keeps the ASCII of a message that the code page cannot carry and marks the rest with "?".
  void WriteError(std::u16string_view text) override;
  std::u16string OutputCodePageName() const override;

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  CodePage codePage_;
  StreamDecoder decoder_;
  bool ended_ = false;
};

}  // namespace zolvane
