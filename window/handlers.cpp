#include "window/handlers.h"

#include <string>
#include <utility>

#include "conversion/user_texts.h"
#include "dictionary/load_dictionary.h"
#include "text/trim.h"

namespace zolvane {
namespace {

constexpr std::u16string_view kProgramTitle = u"Zolvane";
constexpr std::u16string_view kErrorTitle = u"Error";
constexpr std::u16string_view kSaveQuestion =
    u"Do you want to save the converted text to the disk file \"ZOLVANE.TXT\"?";

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::u16string PathInDirectory(std::u16string_view directory, std::u16string_view name) {
  std::u16string path(directory);
  if (!path.ends_with(u'/')) path.push_back(u'/');
  return path.append(name);
}

}  // namespace

Handlers::Handlers(Services& services, CodePage codePage)
    : services_(services), codePage_(std::move(codePage)) {}

bool Handlers::frmZolvane_Load() noexcept {
  try {
    // ZOLVANE.TXT is saved in the code page that the dictionary was read in.
    if (LoadDictionary(dictionary_, DICTIONARY_FILE_NAME, codePage_, &codePage_) ==
        LoadStatus::Loaded) {
      return true;
    }
  } catch (...) {
    // Whatever went wrong, the user sees the one message below.
  }
  services_.CloseAllFiles();
  ShowError(CantOpenMessage(Widen(DICTIONARY_FILE_NAME)));
  services_.EndProgram(EndStatus::Failure);
  return false;
}

void Handlers::frmZolvane_Activate() noexcept {
  try {
    services_.GiveFocus(TextBox::txtCInput);
  } catch (...) {
    ShowError(UNEXPECTED_ERROR_MESSAGE);
  }
}

void Handlers::cmdCClear_Click() noexcept { Clear(TextBox::txtCInput); }

void Handlers::cmdKClear_Click() noexcept { Clear(TextBox::txtKInput); }

void Handlers::Clear(TextBox input) {
  try {
    services_.WriteText(input, u"");
    services_.GiveFocus(input);
  } catch (...) {
    ShowError(UNEXPECTED_ERROR_MESSAGE);
  }
}

void Handlers::cmdC2K_Click() noexcept {
  ConvertHalf({Direction::ChineseToKorean, TextBox::txtCInput, TextBox::txtKOutput});
}

void Handlers::cmdK2C_Click() noexcept {
  ConvertHalf({Direction::KoreanToChinese, TextBox::txtKInput, TextBox::txtCOutput});
}

void Handlers::ConvertHalf(const Half& half) {
  try {
    const std::u16string tidied = TidyInput(services_.ReadText(half.input));
    services_.WriteText(half.input, tidied);
    if (tidied.empty()) {
      services_.GiveFocus(half.input);
      return;
    }
    services_.SetPointer(Pointer::Busy);
    std::u16string cleaned = services_.ReadText(half.input);
    CleanInput(half.direction, cleaned);
    services_.WriteText(half.input, cleaned);
    const Conversion conversion = Convert(half.direction, cleaned, dictionary_);
    services_.SetPointer(Pointer::Default);
    if (conversion.found) {
      services_.GiveFocus(half.output);
      // Past the end rather than its length + 1: reading the whole output for its length would
      // make every conversion slower than the last in a long session.
      services_.SetCaret(half.output, END_OF_TEXT);
      services_.TypeText(half.output, conversion.resultText);
    } else {
      services_.ShowMessage(NotFoundMessage(half.direction), MessageButtons::Ok, kProgramTitle);
      services_.GiveFocus(half.input);
      services_.SetCaret(half.input, cleaned.size() + 1);
    }
  } catch (...) {
    services_.SetPointer(Pointer::Default);
    ShowError(UNEXPECTED_ERROR_MESSAGE);
    Clear(half.input);
  }
}

void Handlers::cmdHelp_Click() noexcept {
  // A failed step is reported and the command goes on with the next one, which then lacks that
  // step's result.
  const auto step = [this](auto&& action) {
    try {
      action();
      return true;
    } catch (...) {
      services_.CloseAllFiles();
      ShowError(CantOpenMessage(HELP_FILE_NAME));
      return false;
    }
  };
  bool exists = false;
  step([&] { exists = services_.FileExists(HELP_FILE_NAME); });
  if (!exists) {
    step([&] { ShowError(CantOpenMessage(HELP_FILE_NAME)); });
    return;
  }
  // Without the directory there is no absolute path of the page that was found, and any other
  // path would open a file that was never checked.
  std::u16string directory;
  if (!step([&] { directory = services_.CurrentDirectory(); })) return;
  step([&] { services_.OpenFileUrl(PathInDirectory(directory, HELP_FILE_NAME)); });
}

void Handlers::cmdQuit_Click() noexcept { Quit(); }

void Handlers::frmZolvane_Unload(bool& cancel) noexcept {
  if (!Quit()) cancel = true;
}

bool Handlers::Quit() {
  try {
    const std::u16string korean = services_.ReadText(TextBox::txtKOutput);
    const std::u16string chinese = services_.ReadText(TextBox::txtCOutput);
    const std::u16string record = std::u16string(Trim(korean)).append(Trim(chinese));
    if (!record.empty() && services_.ShowMessage(kSaveQuestion, MessageButtons::YesNo,
                                                 kProgramTitle) == MessageAnswer::Yes) {
      services_.WriteFileAtomically(SAVE_FILE_NAME, codePage_.EncodeTextFile(record + u"\r\n"));
    }
  } catch (...) {
    // The text stays in the window, and an old ZOLVANE.TXT stays as it was.
    services_.CloseAllFiles();
    ShowError(CantOpenMessage(SAVE_FILE_NAME));
    return false;
  }
  services_.EndProgram(EndStatus::Success);
  return true;
}

void Handlers::ShowError(std::u16string_view text) {
  services_.ShowMessage(text, MessageButtons::Ok, kErrorTitle);
}

}  // namespace zolvane
