#pragma once

#include <unistd.h>

namespace battlefx {

/// Owns an open file descriptor, or the -1 of a failed call.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }
  void Close() {
    if (IsOpen()) close(number_);
    number_ = -1;
  }

 private:
  int number_;
};

}  // namespace battlefx
