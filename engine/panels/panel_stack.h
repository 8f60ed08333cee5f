#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/panels/layout.h"
#include "platform/panels.h"
#include "platform/script_host.h"

namespace battlefx {

/// The panels of one screen, one in front of the other.
class PanelStack final : public Panels {
 public:
  /// Draws what a widget's image name stands for, fitted into an area.
  using DrawThumbnail = std::function<void(const std::string& image, Rect area)>;

  /// `on_show` is called whenever a panel is told to show, also one that is showing already.
  PanelStack(const std::vector<PanelLayout>& layout, Vec2 screen, ScriptHost& host,
             std::function<void()> on_show = {});
  PanelStack(const PanelStack&) = delete;
  PanelStack& operator=(const PanelStack&) = delete;
  ~PanelStack() override;

  Panel* FindPanel(std::string_view name) override;

  /// The left button was released here: runs the handler of a shown widget of the front panel at
  /// this point, and lets its ScriptError through. False if no panel is there.
  bool Release(Vec2 point);

  /// The widget that a click at `pointer` would reach is lit.
  void Draw(Renderer& renderer, Font& font, const DrawThumbnail& draw_thumbnail,
            Vec2 pointer) const;

 private:
  struct StackWidget;
  struct StackPanel;

  const StackPanel* PanelAt(Vec2 point) const;

  Vec2 screen_;
  ScriptHost& host_;
  std::function<void()> on_show_;
  std::list<StackPanel> panels_;  ///< From back to front.
};

}  // namespace battlefx
