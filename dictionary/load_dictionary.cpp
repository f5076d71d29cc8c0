#include "dictionary/load_dictionary.h"

#include <array>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include "dictionary/entry_scanner.h"
#include "dictionary/file_pieces.h"

namespace zolvane {
namespace {

// Feeds the file's decoded pieces to the entry scanner. The first piece decides the code page:
// UTF-8 after a byte-order mark, which is dropped, and `codePage` otherwise.
class EntryReader {
 public:
  EntryReader(Dictionary& dictionary, const CodePage& codePage)
      : entries_(dictionary), readIn_(codePage) {}

  std::optional<LoadStatus> operator()(std::string_view piece) {
    if (!decoder_) {
      if (piece.starts_with(UTF8_BYTE_ORDER_MARK)) {
        piece.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
        readIn_ = CodePage("UTF-8");
      }
      decoder_.emplace(readIn_);
    }
    decoded_.clear();
    if (piece.empty()) {
      decoder_->Finish(decoded_);
    } else {
      decoder_->Feed(piece, decoded_);
    }
    switch (entries_.Feed(decoded_)) {
      case Verdict::Fail:
        return LoadStatus::ColonTooFar;
      case Verdict::Stop:
        return LoadStatus::Loaded;
      case Verdict::Continue:
        break;
    }
    if (piece.empty()) entries_.Finish();
    return std::nullopt;
  }

  const CodePage& readIn() const { return readIn_; }

 private:
  EntryScanner entries_;
  CodePage readIn_;
  std::optional<StreamDecoder> decoder_;
  std::u16string decoded_;
};

}  // namespace

LoadStatus LoadDictionary(Dictionary& dictionary, const std::filesystem::path& file,
                          const CodePage& codePage, CodePage* readIn) {
  try {
    EntryReader reader(dictionary, codePage);
    std::array<char, 65536> buffer{};
    const LoadStatus status = ReadFileInPieces(file, buffer, std::ref(reader));
    if (status == LoadStatus::Loaded && readIn != nullptr) *readIn = reader.readIn();
    return status;
  } catch (const std::bad_alloc&) {
    return LoadStatus::OutOfMemory;
  } catch (const std::length_error&) {
    return LoadStatus::OutOfMemory;
  }
}

LoadStatus LoadDictionary(Dictionary& dictionary) {
  return LoadDictionary(dictionary, DICTIONARY_FILE_NAME, CodePage::System());
}

}  // namespace zolvane
