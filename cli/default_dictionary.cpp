#include "cli/default_dictionary.h"

#include <filesystem>
#include <vector>

#include "dictionary/load_dictionary.h"
#include "places/places.h"

namespace zolvane {

std::filesystem::path DefaultDictionary() {
  std::vector<std::filesystem::path> places{DICTIONARY_FILE_NAME};
  if (const auto user = UserZolvaneFolder()) places.push_back(*user / DICTIONARY_FILE_NAME);
  if (const auto executable = ExecutableFolder()) {
    places.push_back(*executable / ZOLVANE_INSTALLED_DATA_FROM_BINDIR / DICTIONARY_FILE_NAME);
  }
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (std::filesystem::exists(place, error)) return place.lexically_normal();
  }
  return DICTIONARY_FILE_NAME;
}

}  // namespace zolvane
