/*
 * Replaces the global new and delete with malloc and free, keeping two atomic totals: a count of
 * allocations that only grows, and the bytes now held.
 */
#include "counting_allocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations;
std::atomic<std::size_t> bytes_held;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  void* block = std::malloc(size);
  ++allocations;
  // The usable size can exceed the request, so delete subtracts the same measure; for a null block
  // it is 0.
  bytes_held += malloc_usable_size(block);
  return block;
}

void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
  bytes_held -= malloc_usable_size(block);
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

std::size_t battlefx::AllocationsSoFar() { return allocations; }
std::size_t battlefx::BytesHeld() { return bytes_held; }
