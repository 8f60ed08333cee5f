/*
 * Releases SDL objects along with their handles, and turns SDL failures into exceptions.
 */
#include "engine/graphics/sdl_handle.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <stdexcept>

namespace battlefx {

void SdlRelease::operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
void SdlRelease::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlRelease::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlRelease::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlRelease::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlRelease::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

void ThrowSdlError(std::string_view what) {
  // SDL holds only the latest message, so this must run before another SDL call can replace it.
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlService::SdlService(std::uint32_t flag, std::string_view what) : flag_(flag) {
  if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(what);
}

// SDL counts starts and stops, so a service that something else also started keeps running.
SdlService::~SdlService() { SDL_QuitSubSystem(flag_); }

}  // namespace battlefx
