#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/renderer.h"

namespace battlefx {

/// Draws lines of text, sharp at any zoom. It must not outlive its renderer.
class Font {
 public:
  /// Throws std::runtime_error if the TrueType file cannot be opened.
  Font(Renderer& renderer, const std::string& file);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// Centres one line in `area`, in smaller letters if it would not fit.
  void Draw(std::string_view text, Rect area, Rgba colour);

 private:
  struct Face;

  const Texture& Line(std::string_view text, int points);

  Renderer& renderer_;
  std::unique_ptr<Face> face_;
  std::map<std::pair<std::string, int>, Texture> lines_;
};

}  // namespace battlefx
