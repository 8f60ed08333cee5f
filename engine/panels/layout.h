#pragma once

#include <string>
#include <vector>

#include "engine/graphics/geometry.h"
#include "engine/script/data_text.h"

namespace battlefx {

struct WidgetLayout {
  std::string Name = {};
  Rect Area = {};  ///< In pixels, from its panel's corner.
  std::string Caption = {};
  std::string Handler = {};
};

struct PanelLayout {
  std::string Name = {};
  Rect Area = {};  ///< In pixels, from the screen's corner.
  bool IsShown = true;
  std::vector<WidgetLayout> Widgets = {};
};

/// The panels of a layout file, from back to front. Throws ScriptError.
std::vector<PanelLayout> ReadLayout(const DataText& file);

}  // namespace battlefx
