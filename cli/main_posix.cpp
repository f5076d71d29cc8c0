// zolvane-convert on POSIX systems: arguments and standard streams in the locale's code page.
#include <iostream>
#include <vector>

#include "cli/code_page_streams.h"
#include "cli/companion.h"

int main(int argc, char** argv) {
  using namespace zolvane;
  const CodePage codePage = CodePage::System();
  std::vector<Argument> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back({codePage.Decode(argv[i]), argv[i]});
  CodePageStreams streams(std::cin, std::cout, std::cerr, codePage);
  return RunCompanion(arguments, streams);
}
