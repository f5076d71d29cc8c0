#include "cli/companion.h"

#include <istream>
#include <optional>
#include <ostream>

#include "cli/default_dictionary.h"
#include "conversion/convert_request.h"
#include "conversion/user_texts.h"
#include "dictionary/load_dictionary.h"
#include "text/line_reader.h"

namespace zolvane {
namespace {

struct Options {
  std::optional<std::string> dictionary;
  Direction direction = Direction::ChineseToKorean;
  std::span<const std::string> texts;
};

std::optional<Options> ParseOptions(std::span<const std::string> arguments) {
  Options options;
  std::size_t i = 0;
  for (; i < arguments.size() && arguments[i].starts_with("--"); ++i) {
    const std::string& option = arguments[i];
    if (option == "--dictionary" && i + 1 < arguments.size()) {
      options.dictionary = arguments[++i];
    } else if (option.starts_with("--dictionary=")) {
      options.dictionary = option.substr(std::string_view("--dictionary=").size());
    } else {
      return std::nullopt;
    }
  }
  if (i == arguments.size()) return std::nullopt;
  if (arguments[i] == "c2k") {
    options.direction = Direction::ChineseToKorean;
  } else if (arguments[i] == "k2c") {
    options.direction = Direction::KoreanToChinese;
  } else {
    return std::nullopt;
  }
  options.texts = arguments.subspan(i + 1);
  return options;
}

std::u16string WithLineFeeds(std::u16string_view resultText) {
  std::u16string text;
  text.reserve(resultText.size());
  for (std::size_t i = 0; i < resultText.size(); ++i) {
    if (resultText[i] == u'\r' && i + 1 < resultText.size() && resultText[i + 1] == u'\n') continue;
    text.push_back(resultText[i]);
  }
  return text;
}

class Companion {
 public:
  Companion(const Options& options, const CodePage& codePage, std::ostream& out, std::ostream& err)
      : options_(options), codePage_(codePage), out_(out), err_(err) {}

  bool Load() {
    const std::string file = options_.dictionary ? *options_.dictionary : DefaultDictionary();
    if (LoadDictionary(dictionary_, file, codePage_) == LoadStatus::Loaded) return true;
    Report(CantOpenMessage(codePage_.Decode(file)));
    return false;
  }

  // Runs one request as the window's Convert command does.
  void Run(std::u16string_view request) {
    const RequestSteps steps = RunConvertRequest(options_.direction, request, dictionary_);
    if (steps.tidied.empty()) return;
    const Conversion& conversion = steps.conversion;
    if (!conversion.found) {
      Report(NotFoundMessage(options_.direction));
      return;
    }
    try {
      const std::string bytes = codePage_.Encode(WithLineFeeds(conversion.resultText));
      out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out_.flush();
    } catch (const EncodingError&) {
      Report(UnrepresentableResultMessage(codePage_.Decode(codePage_.name())));
    }
  }

  int Status() const { return allFound_ ? kAllFound : kSomethingNotFound; }

 private:
  void Report(std::u16string_view message) {
    allFound_ = false;
    err_ << EncodeMessage(message) << '\n';
  }

  // A message that the code page cannot carry keeps its ASCII and marks the rest with "?".
  std::string EncodeMessage(std::u16string_view message) const {
    try {
      return codePage_.Encode(message);
    } catch (const EncodingError&) {
      std::string ascii;
      for (const char16_t c : message) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
      return ascii;
    }
  }

  const Options& options_;
  const CodePage& codePage_;
  std::ostream& out_;
  std::ostream& err_;
  Dictionary dictionary_;
  bool allFound_ = true;
};

// Hands every line of the input to the companion as one request.
class RequestLines final : public LineConsumer {
 public:
  explicit RequestLines(Companion& companion) : companion_(companion) {}
  void Append(std::u16string_view piece) override { line_.append(piece); }
  void EndLine() override {
    companion_.Run(line_);
    line_.clear();
  }

 private:
  Companion& companion_;
  std::u16string line_;
};

void RunInputLines(std::istream& in, const CodePage& codePage, Companion& companion) {
  RequestLines requests(companion);
  LineReader lines(requests);
  StreamDecoder decoder(codePage);
  std::u16string decoded;
  std::string line;
  // Reading line by line keeps an interactive session answering each request at once.
  while (std::getline(in, line)) {
    if (!in.eof()) line.push_back('\n');
    decoded.clear();
    decoder.Feed(line, decoded);
    lines.Feed(decoded);
  }
  decoded.clear();
  decoder.Finish(decoded);
  lines.Feed(decoded);
  lines.Finish();
}

}  // namespace

int RunCompanion(std::span<const std::string> arguments, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  for (const std::string& argument : arguments) {
    if (argument == "--help") {
      out << COMPANION_USAGE;
      return kAllFound;
    }
  }
  const std::optional<Options> options = ParseOptions(arguments);
  if (!options) {
    err << COMPANION_USAGE;
    return kUsageOrLoadError;
  }
  const CodePage codePage = CodePage::System();
  Companion companion(*options, codePage, out, err);
  if (!companion.Load()) return kUsageOrLoadError;
  if (options->texts.empty()) {
    RunInputLines(in, codePage, companion);
  } else {
    for (const std::string& text : options->texts) companion.Run(codePage.Decode(text));
  }
  return companion.Status();
}

}  // namespace zolvane
