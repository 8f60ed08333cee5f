#pragma once

#include <string_view>

// Where the picker keeps its state, in the script host.

namespace battlefx {

/// The list on show. Each element is a `PickerEntry`: a record of `Name` and `Sprite`.
inline constexpr std::string_view kListGlobal = "CURRENT_TABLE_BG";
/// By action: how many records are skipped before the first entry.
inline constexpr std::string_view kOffsetsGlobal = "CURRENT_TABLE_BG_INDEX";
inline constexpr std::string_view kEntryCountGlobal = "EDITOR_WIDGET_C_BG";
inline constexpr std::string_view kCaptionsGlobal = "ADD_NAME_BG";
/// The method of kEditorGlobal that a click on an entry calls.
inline constexpr std::string_view kActionGlobal = "CURRENT_ACTION";
inline constexpr std::string_view kEditorGlobal = "BackgroundEditor";

}  // namespace battlefx
