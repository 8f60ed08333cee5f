#pragma once

#include <string_view>

#include "platform/placement.h"

namespace battlefx {

class Widget {
 public:
  virtual ~Widget() = default;

  virtual void SetShown(bool is_shown) = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void SetImage(std::string_view image) = 0;
  /// Fits the image, undistorted, into a rectangle given in fractions of the screen.
  virtual void FitImage(Vec2 rectangle) = 0;
  /// Replaces the script text that runs when the left mouse button is released over the widget.
  virtual void SetHandler(std::string_view script) = 0;
};

class Panel {
 public:
  virtual ~Panel() = default;

  /// Null if there is none. A widget lives as long as its panel.
  virtual Widget* FindWidget(std::string_view name) = 0;
  virtual void SetShown(bool is_shown) = 0;
  virtual void BringToFront() = 0;
};

class Panels {
 public:
  virtual ~Panels() = default;

  /// Null if there is none. A panel lives as long as this layer.
  virtual Panel* FindPanel(std::string_view name) = 0;
};

}  // namespace battlefx
