/*
 * Turns a layout file into plain panel and widget records. ReadLayout hands each panel record to
 * ReadPanel, which hands each widget record to ReadWidget, so the file's order is kept.
 */
#include "engine/panels/layout.h"

#include "cutscene_model/key_fields.h"

namespace battlefx {
namespace {

Rect ReadArea(Record& record) { return {record["Pos"].Pair(), ReadScale(record["Size"])}; }

// A caption or handler that is absent stays empty, and PanelStack draws no button behind a widget
// without a handler.
WidgetLayout ReadWidget(Record& record) {
  WidgetLayout widget = {.Name = record["Name"].Text(), .Area = ReadArea(record)};
  if (const auto caption = record.Optional("Caption")) widget.Caption = caption->Text();
  if (const auto handler = record.Optional("Handler")) widget.Handler = handler->Text();
  return widget;
}

PanelLayout ReadPanel(Record& panel) {
  return {.Name = panel["Name"].Text(),
          .Area = ReadArea(panel),
          .IsShown = panel["IsShown"].Flag(),
          .Widgets = panel["Widgets"].ListOf(ReadWidget)};
}

}  // namespace

std::vector<PanelLayout> ReadLayout(const DataText& file) {
  return file.As([](Record& layout) { return layout["Panels"].ListOf(ReadPanel); });
}

}  // namespace battlefx
