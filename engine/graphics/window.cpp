/*
 * Opens an SDL window that fits the desktop and turns SDL's event queue into the few events the
 * engine acts on. IsPossible starts and stops video by itself, so it can be asked before a Window
 * exists. A Window then holds video for its lifetime, and its owner drains NextEvent until it
 * gives nothing.
 */
#include "engine/graphics/window.h"

#include <SDL.h>

#include <string_view>

#include "engine/graphics/geometry.h"

namespace battlefx {
namespace {

constexpr std::string_view kFailure = "cannot open a window";
constexpr double kShareOfDesktop = 0.9;

}  // namespace

bool Window::IsPossible() {
  if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) return false;
  if (SDL_VideoInit(nullptr) != 0) return false;
  // When no desktop answers, SDL settles for a driver whose windows nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // Worked out before SDL_VideoQuit, after which there is no current driver to ask about.
  const bool is_seen = driver != "offscreen" && driver != "dummy";
  SDL_VideoQuit();
  return is_seen;
}

Window::Window(const std::string& title, Vec2 size) : video_(SDL_INIT_VIDEO, kFailure) {
  // Lets the click that focuses the window also arrive as a button event.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_Rect desktop = {};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) ThrowSdlError(kFailure);
  // On a usable 1920x1080, 90% is 1728x972: a 2560x1440 request shrinks by 0.675, while 1280x720
  // keeps its size.
  const double zoom =
      std::min(1.0, ZoomToFit(size, ToVec2(desktop.w, desktop.h) * kShareOfDesktop));
  size = Max(size * zoom, {160, 160});
  window_ = Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.X), static_cast<int>(size.Y),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN),
                kFailure);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(Handle(), title.c_str()); }

std::optional<WindowEvent> Window::NextEvent() {
  using enum WindowEvent::Kind;
  // Events of no interest are dropped here, so nullopt means that the queue is empty.
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return WindowEvent{kClosed};
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
      return WindowEvent{kEscape};
    }
    if (event.type == SDL_MOUSEMOTION) {
      return WindowEvent{kPointerMoved, ToVec2(event.motion.x, event.motion.y)};
    }
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
      return WindowEvent{kLeftReleased, ToVec2(event.button.x, event.button.y)};
    }
  }
  return std::nullopt;
}

}  // namespace battlefx
