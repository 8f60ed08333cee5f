#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// SDL's own headers stay out of ours, so that nothing beyond the engine depends on them.
struct SDL_RWops;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct Mix_Chunk;

namespace battlefx {

struct SdlRelease {
  void operator()(SDL_RWops* stream) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
  void operator()(Mix_Chunk* chunk) const;
};

template <class Object>
using SdlHandle = std::unique_ptr<Object, SdlRelease>;

/// Throws std::runtime_error with `what` and SDL's last error.
[[noreturn]] void ThrowSdlError(std::string_view what);

/// Takes ownership of what SDL has made, or throws its error.
template <class Object>
SdlHandle<Object> Own(Object* object, std::string_view what) {
  if (object == nullptr) ThrowSdlError(what);
  return SdlHandle<Object>(object);
}

/// Keeps one of SDL's services running for its lifetime. Throws if it does not start.
class SdlService {
 public:
  SdlService(std::uint32_t flag, std::string_view what);
  SdlService(const SdlService&) = delete;
  SdlService& operator=(const SdlService&) = delete;
  ~SdlService();

 private:
  std::uint32_t flag_;
};

}  // namespace battlefx
