#pragma once

#include <string_view>

namespace battlefx {

/// Plugs stdin, stdout and stderr where they are closed. Else the next file or connection to be
/// opened would take the number, and be read or written in their place.
void ReserveStandardStreams();

/// One line on stdout, at once. Throws std::runtime_error if it cannot be written.
void PrintLine(std::string_view line);

/// The same, but a line that cannot be written is dropped.
void PrintLineIfPossible(std::string_view line);

/// Asks on stderr for a line on stdin.
void Prompt(std::string_view prompt);

/// "battlefx: <message>" on stderr, on one line whatever the message holds.
void Say(std::string_view message);

}  // namespace battlefx
