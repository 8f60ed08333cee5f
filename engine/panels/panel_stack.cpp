/*
 * Keeps the panels of a screen, draws them and routes clicks to their widgets' scripts. The order
 * of the list is the depth: drawing walks it from back to front, and hit tests take the last
 * match. Release and Draw share the same hit tests, so the widget that lights up is the one a
 * click runs. Scripts change the panels through the pointers that FindPanel and FindWidget give.
 */
#include "engine/panels/panel_stack.h"

#include <algorithm>

namespace battlefx {
namespace {

constexpr Rgba kPanelColour = {0.09, 0.1, 0.13, 0.96};
constexpr Rgba kButtonColour = {0.19, 0.21, 0.27};
constexpr Rgba kLitColour = {0.28, 0.35, 0.5};
constexpr Rgba kTextColour = {0.92, 0.93, 0.96};
constexpr double kCaptionHeight = 22;
constexpr double kTextMargin = 4;

// The first item of that name, or null. Of two with the same name, the later one cannot be reached
// by name.
template <class Items>
auto* Named(Items& items, std::string_view name) {
  const auto item =
      std::ranges::find_if(items, [&](const auto& each) { return each.Name == name; });
  return item == items.end() ? nullptr : &*item;
}

}  // namespace

struct PanelStack::StackWidget final : Widget, WidgetLayout {
  // Moves the area from panel to screen coordinates once, so that hit tests and drawing need no
  // offset. A widget at {10, 5} in a panel at {100, 50} lands at {110, 55}.
  StackWidget(const WidgetLayout& layout, Vec2 panel_corner) : WidgetLayout(layout) {
    Area.Pos = Area.Pos + panel_corner;
  }

  void SetShown(bool is_shown) override { IsShown = is_shown; }
  void SetCaption(std::string_view caption) override { Caption = caption; }
  void SetImage(std::string_view image) override { Image = image; }
  void FitImage(Vec2 rectangle) override { Fit = rectangle; }
  void SetHandler(std::string_view script) override { Handler = script; }

  bool IsShown = true;
  std::string Image;
  // A share of the screen's size, not pixels.
  Vec2 Fit = {1, 1};
};

struct PanelStack::StackPanel final : Panel {
  StackPanel(const PanelLayout& layout, PanelStack& stack)
      : Name(layout.Name), Area(layout.Area), IsShown(layout.IsShown), Stack(stack) {
    for (const WidgetLayout& widget : layout.Widgets) Widgets.emplace_back(widget, Area.Pos);
  }

  Widget* FindWidget(std::string_view name) override { return Named(Widgets, name); }
  void SetShown(bool is_shown) override {
    IsShown = is_shown;
    // Called after the flag is set, so the callback finds the panel already shown.
    if (is_shown && Stack.on_show_) Stack.on_show_();
  }
  void BringToFront() override {
    std::list<StackPanel>& panels = Stack.panels_;
    // Compares addresses, since names may repeat. The splice relinks the node without moving the
    // panel, so pointers to it and its widgets stay valid.
    const auto self =
        std::ranges::find_if(panels, [this](const auto& each) { return &each == this; });
    panels.splice(panels.end(), panels, self);
  }

  // Searches backwards because later widgets are drawn over earlier ones. A shown widget without a
  // handler still covers those beneath it.
  const StackWidget* WidgetAt(Vec2 point) const {
    const auto widget = std::find_if(Widgets.rbegin(), Widgets.rend(), [&](const auto& each) {
      return each.IsShown && each.Area.Contains(point);
    });
    return widget == Widgets.rend() ? nullptr : &*widget;
  }

  std::string Name;
  Rect Area;
  bool IsShown;
  PanelStack& Stack;
  std::vector<StackWidget> Widgets;
};

PanelStack::PanelStack(const std::vector<PanelLayout>& layout, Vec2 screen, ScriptHost& host,
                       std::function<void()> on_show)
    : screen_(screen), host_(host), on_show_(std::move(on_show)) {
  for (const PanelLayout& panel : layout) panels_.emplace_back(panel, *this);
}

// Defined here, where StackPanel is complete, as destroying the list requires.
PanelStack::~PanelStack() = default;

Panel* PanelStack::FindPanel(std::string_view name) { return Named(panels_, name); }

const PanelStack::StackPanel* PanelStack::PanelAt(Vec2 point) const {
  const StackPanel* front = nullptr;
  for (const StackPanel& panel : panels_) {
    if (panel.IsShown && panel.Area.Contains(point)) front = &panel;
  }
  return front;
}

// A click on a bare part of a panel also gives true, so it does not count as a click beside the
// panels.
bool PanelStack::Release(Vec2 point) {
  const StackPanel* panel = PanelAt(point);
  if (panel == nullptr) return false;
  // A copy, since the handler may replace itself.
  if (const StackWidget* widget = panel->WidgetAt(point)) {
    host_.RunText(std::string(widget->Handler));
  }
  return true;
}

void PanelStack::Draw(Renderer& renderer, Font& font, const DrawThumbnail& draw_thumbnail,
                      Vec2 pointer) const {
  const StackPanel* pointed_at = PanelAt(pointer);
  const StackWidget* lit = pointed_at != nullptr ? pointed_at->WidgetAt(pointer) : nullptr;
  for (const StackPanel& panel : panels_) {
    if (!panel.IsShown) continue;
    renderer.Fill(panel.Area, kPanelColour);
    for (const StackWidget& widget : panel.Widgets) {
      if (!widget.IsShown) continue;
      if (!widget.Handler.empty()) {
        renderer.Fill(widget.Area, &widget == lit ? kLitColour : kButtonColour);
      }
      Rect caption = Around(widget.Area.Centre(), widget.Area.Size - Vec2{2 * kTextMargin, 0});
      if (!widget.Image.empty()) {
        Rect picture = widget.Area;
        // With a caption, a widget 80 high gives its picture the upper 58 and the caption the
        // lower 22. Without an image, the caption has the widget's whole height.
        if (!widget.Caption.empty()) picture.Size.Y -= kCaptionHeight;
        caption.Pos.Y = picture.End().Y;
        caption.Size.Y = kCaptionHeight;
        // On an 800x600 screen, a Fit of {0.25, 0.25} asks for 200x150 about the picture's centre,
        // and the overlap cuts off what would stick out of the picture.
        draw_thumbnail(widget.Image,
                       Overlap(picture, Around(picture.Centre(), widget.Fit * screen_)));
      }
      font.Draw(widget.Caption, caption, kTextColour);
    }
  }
}

}  // namespace battlefx
