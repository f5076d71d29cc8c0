// On Windows, what may stand in the dictionary's place besides a file or a directory: a device or
// a pipe. The load fails at once, without reading from it (a read could wait forever).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dictionary/load_dictionary.h"

namespace zolvane {
namespace {

TEST(DictionaryPlaceFaults, ADeviceIsNotReadAsADictionary) {
  for (const wchar_t* device : {L"NUL", L"\\\\.\\NUL"}) {
    SCOPED_TRACE(testing::Message() << device);
    Dictionary dictionary;
    EXPECT_EQ(LoadStatus::NotAFile, LoadDictionary(dictionary, device, CodePage("UTF-8")));
  }
  // The console's input, on which a read would wait for the user: not a file where there is a
  // console, and not to be opened where there is none.
  Dictionary dictionary;
  EXPECT_NE(LoadStatus::Loaded, LoadDictionary(dictionary, L"CONIN$", CodePage("UTF-8")));
}

TEST(DictionaryPlaceFaults, APipeIsNotReadAsADictionaryAndDoesNotHoldTheLoadUp) {
  const std::wstring name = L"\\\\.\\pipe\\zolvane-test-" + std::to_wstring(GetCurrentProcessId());
  // A pipe whose server never writes: reading it would wait forever.
  const HANDLE server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1,
                                         4096, 4096, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, server);
  Dictionary dictionary;
  EXPECT_EQ(LoadStatus::NotAFile, LoadDictionary(dictionary, name, CodePage("UTF-8")));
  CloseHandle(server);
}

}  // namespace
}  // namespace zolvane
