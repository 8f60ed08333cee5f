/*
 * Draws single lines of text as textures that SDL_ttf sets and a map keeps by text and point size.
 * Draw asks Line for the usual size, measures the result, and asks again for a smaller one if that
 * is too wide. Letters are uploaded in white, so that the colour given to Draw can tint them.
 */
#include "engine/graphics/font.h"

#include <SDL_ttf.h>

namespace battlefx {
namespace {

constexpr double kLetterSize = 15;
constexpr std::size_t kLongestLine = 256;
constexpr std::size_t kLinesKept = 512;

int Points(double size) { return static_cast<int>(std::clamp(size, 4.0, 48.0)); }

}  // namespace

struct Font::Face {
  explicit Face(const std::string& file) {
    if (TTF_Init() != 0) ThrowSdlError(file);
    Handle = TTF_OpenFont(file.c_str(), Points(kLetterSize));
    if (Handle != nullptr) return;
    // A constructor that throws never runs its destructor, so the successful TTF_Init is undone by
    // hand.
    TTF_Quit();
    ThrowSdlError(file);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(Handle);
    TTF_Quit();
  }

  TTF_Font* Handle = nullptr;
};

Font::Font(Renderer& renderer, const std::string& file)
    : renderer_(renderer), face_(std::make_unique<Face>(file)) {}

Font::~Font() = default;

void Font::Draw(std::string_view text, Rect area, Rgba colour) {
  if (text.empty()) return;
  // Emptied only here, before Line is called, so the reference held below stays valid.
  if (lines_.size() > kLinesKept) lines_.clear();
  text = text.substr(0, kLongestLine);

  // Letters are set in the output's own pixels and put on whole ones, so nothing blurs them.
  const double zoom = renderer_.Zoom();
  const int usual = Points(kLetterSize * zoom);
  const double room = area.Size.X * zoom / Line(text, usual).Size.X;
  const Texture& line = Line(text, room < 1 ? Points(usual * room) : usual);
  const Vec2 size = line.Size * (1 / zoom);
  const Vec2 corner = renderer_.OnWholePixel(area.Centre() - size * 0.5);
  renderer_.Draw(line, size, {.Centre = corner + size * 0.5, .Color = colour});
}

const Texture& Font::Line(std::string_view text, int points) {
  const std::pair key(std::string(text), points);
  if (const auto known = lines_.find(key); known != lines_.end()) return known->second;
  TTF_SetFontSize(face_->Handle, points);
  // A text of nothing but marks without width gives no surface.
  const SdlHandle<SDL_Surface> letters(
      TTF_RenderUTF8_Blended(face_->Handle, key.first.c_str(), {255, 255, 255, 255}));
  return lines_[key] = renderer_.Upload(letters ? ToBitmap(*letters, text) : Bitmap(1, 1));
}

}  // namespace battlefx
