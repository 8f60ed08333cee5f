#include "app/terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>

namespace battlefx {

void ReserveStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // This takes the lowest free number. Writing to it still fails, as it should.
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDONLY);
  }
}

void PrintLine(std::string_view line) {
  PrintLineIfPossible(line);
  if (!std::cout) throw std::runtime_error("cannot write to stdout");
}

void PrintLineIfPossible(std::string_view line) {
  std::cout.clear();
  std::cout << line << std::endl;
}

void Prompt(std::string_view prompt) {
  // Only an answer that is typed ends the line by itself.
  std::cerr << prompt << (isatty(STDIN_FILENO) != 0 ? "" : "\n");
}

void Say(std::string_view message) {
  std::string line(message);
  std::ranges::replace_if(
      line, [](unsigned char letter) { return letter < ' '; }, ' ');
  std::cerr << "battlefx: " + line + '\n';
}

}  // namespace battlefx
