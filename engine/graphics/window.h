#pragma once

#include <optional>
#include <string>

#include "engine/graphics/sdl_handle.h"
#include "platform/placement.h"

namespace battlefx {

struct WindowEvent {
  enum class Kind { kClosed, kEscape, kPointerMoved, kLeftReleased };

  Kind What;
  Vec2 Pointer = {};  ///< In the window's pixels.
};

/// A resizable window on the desktop. It shows once a Renderer has it.
class Window {
 public:
  /// Whether there is a desktop to open one on.
  static bool IsPossible();

  /// Opens at this size, or as much smaller as the desktop needs. Throws std::runtime_error.
  Window(const std::string& title, Vec2 size);

  void SetTitle(const std::string& title);
  /// The next thing that the user did, without waiting.
  std::optional<WindowEvent> NextEvent();

  SDL_Window* Handle() const { return window_.get(); }

 private:
  SdlService video_;
  SdlHandle<SDL_Window> window_;
};

}  // namespace battlefx
