// The dictionary that zolvane-convert reads when no --dictionary names one.
#pragma once

#include <filesystem>

namespace zolvane {

// The first of these that exists: ZOLVANE.DAT in the current directory, in the user's Zolvane
// folder, and the installed one; ZOLVANE.DAT in the current directory when there is none.
std::filesystem::path DefaultDictionary();

}  // namespace zolvane
