#pragma once

#include <string_view>

// What the background editor works on. Nobody looks at the outcome of these calls: a document
// reports its own failures to the user.

namespace battlefx {

class BackgroundDocument {
 public:
  virtual ~BackgroundDocument() = default;

  virtual void SaveBackground(std::string_view path) = 0;
  virtual void SaveLevel(std::string_view path) = 0;
  /// Takes a background file or a level file.
  virtual void LoadBackground(std::string_view path) = 0;
  virtual void SetImageFile(std::string_view path) = 0;
};

class GroveDocument {
 public:
  virtual ~GroveDocument() = default;

  virtual void SaveGrove(std::string_view path) = 0;
  virtual void LoadGrove(std::string_view path) = 0;
};

/// The four placing actions, each given the name that was picked.
class BackgroundEditorDocument {
 public:
  virtual ~BackgroundEditorDocument() = default;

  virtual void SetBackgroundTile(std::string_view name) = 0;
  virtual void AddDecal(std::string_view name) = 0;
  virtual void AddPartSys(std::string_view name) = 0;
  virtual void AddBiped(std::string_view name) = 0;
};

}  // namespace battlefx
