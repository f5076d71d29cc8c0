// Writing a file's whole content in one step, so that a failure leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

namespace zolvane {

// Writes `bytes` into a temporary file beside `fileName`, flushes it to the disk and only then
// puts it in the file's place, keeping the old file's attributes and permissions. An existing file
// with the read-only attribute, or one that is not a regular file, is never replaced. Throws
// ServiceFailure on any failure, with the old file as it was.
void ReplaceFileAtomically(const std::wstring& fileName, std::string_view bytes);

}  // namespace zolvane
