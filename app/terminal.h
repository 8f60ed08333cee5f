#pragma once

#include <string_view>

namespace battlefx {

/// One line on stdout, at once. Throws std::runtime_error if it cannot be written.
void PrintLine(std::string_view line);

/// "battlefx: <message>" on stderr, on one line whatever the message holds.
void Say(std::string_view message);

}  // namespace battlefx
