#pragma once

#include <filesystem>
#include <functional>

#include "engine/documents/scene.h"
#include "platform/background_documents.h"

namespace battlefx {

/// What a save or load came to, in a line for the user.
struct Notice {
  std::string Text;
  bool IsFailure = false;
  bool HasLoaded = false;
};

/// The editor's documents, which all look at the one scene being edited: the background is the
/// whole of it, the grove its props. A save or load that fails changes neither file nor scene.
class SceneDocuments final : public BackgroundDocument,
                             public GroveDocument,
                             public BackgroundEditorDocument {
 public:
  SceneDocuments(std::filesystem::path game, std::function<void(const Notice&)> notify);

  const Scene& Contents() const { return scene_; }

  /// Where the next props land; at first, the centre.
  CanvasFraction Spot() const { return spot_; }
  void SetSpot(CanvasFraction spot) { spot_ = spot; }

  void SaveBackground(std::string_view path) override { Save(path, SceneFormat::kBackground); }
  void SaveLevel(std::string_view path) override { Save(path, SceneFormat::kLevel); }
  void SaveGrove(std::string_view path) override { Save(path, SceneFormat::kGrove); }
  void LoadBackground(std::string_view path) override;
  void LoadGrove(std::string_view path) override;
  void SetImageFile(std::string_view path) override;

  void SetBackgroundTile(std::string_view name) override;
  void AddDecal(std::string_view name) override { Add(Prop::Kind::kDecal, name); }
  void AddPartSys(std::string_view name) override { Add(Prop::Kind::kPartSys, name); }
  void AddBiped(std::string_view name) override { Add(Prop::Kind::kBiped, name); }

 private:
  void Add(Prop::Kind kind, std::string_view name);
  void Save(std::string_view path, SceneFormat format);
  void Load(std::string_view path, const std::function<void(const DataText&)>& take);

  std::filesystem::path game_;
  std::function<void(const Notice&)> notify_;
  Scene scene_;
  CanvasFraction spot_ = {0.5, 0.5};
};

}  // namespace battlefx
