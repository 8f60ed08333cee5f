#include "app/terminal.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>

namespace battlefx {

void PrintLine(std::string_view line) {
  if (!(std::cout << line << std::endl)) throw std::runtime_error("cannot write to stdout");
}

void Say(std::string_view message) {
  std::string line(message);
  std::ranges::replace_if(
      line, [](unsigned char letter) { return letter < ' '; }, ' ');
  std::cerr << "battlefx: " + line + '\n';
}

}  // namespace battlefx
