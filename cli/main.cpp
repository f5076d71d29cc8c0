#include <iostream>
#include <string>
#include <vector>

#include "cli/companion.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return zolvane::RunCompanion(arguments, std::cin, std::cout, std::cerr);
}
