// A device or a pipe in the dictionary's place on Windows.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dictionary/load_dictionary.h"

namespace zolvane {
namespace {

TEST(SpecialFilesTest, ADeviceIsNotReadAsADictionary) {
  for (const wchar_t* device : {L"NUL", L"\\\\.\\NUL"}) {
    SCOPED_TRACE(testing::Message() << device);
    Dictionary dictionary;
    EXPECT_EQ(LoadStatus::NotAFile, LoadDictionary(dictionary, device, CodePage("UTF-8")));
  }
}

TEST(SpecialFilesTest, APipeIsNotReadAsADictionaryAndDoesNotHoldTheLoadUp) {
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
