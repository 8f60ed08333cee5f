#pragma once

#include <cstddef>

// What `new` has been asked for. Counting replaces it, so these tests are a program of their own.

namespace battlefx {

std::size_t AllocationsSoFar();
std::size_t BytesHeld();

}  // namespace battlefx
