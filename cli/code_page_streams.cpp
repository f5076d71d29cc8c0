#include "cli/code_page_streams.h"

#include <istream>
#include <ostream>

namespace zolvane {

CodePageStreams::CodePageStreams(std::istream& in, std::ostream& out, std::ostream& err,
                                 CodePage codePage)
    : in_(in), out_(out), err_(err), codePage_(std::move(codePage)), decoder_(codePage_) {}

bool CodePageStreams::ReadInput(std::u16string& text) {
  if (ended_) return false;
  std::string line;
  if (std::getline(in_, line)) {
    if (!in_.eof()) line.push_back('\n');
    decoder_.Feed(line, text);
  } else {
    ended_ = true;
    decoder_.Finish(text);
  }
  return true;
}

bool CodePageStreams::WriteOutput(std::u16string_view text) {
  std::string bytes;
  try {
    bytes = codePage_.Encode(text);
  } catch (const EncodingError&) {
    return false;
  }
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out_.flush();
  return true;
}

void CodePageStreams::WriteError(std::u16string_view text) {
  std::string bytes;
  try {
    bytes = codePage_.Encode(text);
  } catch (const EncodingError&) {
    for (const char16_t c : text) bytes.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  err_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  err_.flush();
}

std::u16string CodePageStreams::OutputCodePageName() const {
  return codePage_.Decode(codePage_.name());
}

}  // namespace zolvane
