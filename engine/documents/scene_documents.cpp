/*
 * Carries out the editor's commands on the one scene in memory. Saves and loads run as actions
 * inside a common wrapper, which turns a runtime error into a failure notice, and each ends in one
 * call of the notify function. Loads read the file first and change the scene last. Choosing a
 * tile and adding a prop touch memory alone and notify nobody.
 */
#include "engine/documents/scene_documents.h"

#include <fmt/core.h>

#include "engine/files/whole_file.h"
#include "engine/graphics/image_file.h"

namespace battlefx {
namespace {

namespace fs = std::filesystem;

Notice Attempt(Notice done, std::string_view failed, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    // A fresh notice, so HasLoaded stays false even when the action was a load.
    return {.Text = fmt::format("{} {}", failed, error.what()), .IsFailure = true};
  }
  return done;
}

/// Relative for a file in the game folder, so that the folder can move to another machine.
std::string PathToStore(const fs::path& file, const fs::path& game) {
  // With the game in /games/a, /games/a/img/x.png is stored as img/x.png, while /pics/x.png gives
  // ../../pics/x.png and is stored as an absolute path. The test for empty must come first, as an
  // empty path has no first part to look at.
  const fs::path inner = fs::relative(file, game);
  return inner.empty() || *inner.begin() == ".." ? fs::canonical(file) : inner;
}

}  // namespace

SceneDocuments::SceneDocuments(fs::path game, std::function<void(const Notice&)> notify)
    : game_(std::move(game)), notify_(std::move(notify)) {}

void SceneDocuments::Save(std::string_view path, SceneFormat format) {
  notify_(Attempt({.Text = fmt::format("Saved {}", path)}, "Cannot save",
                  [&] { ReplaceFile(path, SceneText(scene_, format)); }));
}

void SceneDocuments::Load(std::string_view path, const std::function<void(const DataText&)>& take) {
  notify_(Attempt({.Text = fmt::format("Loaded {}", path), .HasLoaded = true}, "Cannot load",
                  [&] { take({.Text = ReadFile(path), .Origin = path}); }));
}

void SceneDocuments::LoadBackground(std::string_view path) {
  // The assignment happens only after the whole file has been read, so an error on the way leaves
  // the old scene.
  Load(path, [this](const DataText& file) { scene_ = ReadBackground(file); });
}

void SceneDocuments::LoadGrove(std::string_view path) {
  Load(path, [this](const DataText& file) { scene_.Props = ReadGrove(file); });
}

void SceneDocuments::SetImageFile(std::string_view path) {
  Load(path, [&](const DataText& file) {
    DecodeImage(file.Text, path);  // Only a file that can be shown replaces the picture.
    // This can still throw, so it comes before the tile is cleared.
    scene_.ImageFile = PathToStore(path, game_);
    scene_.Tile.clear();
  });
}

void SceneDocuments::SetBackgroundTile(std::string_view name) {
  scene_.Tile = name;
  scene_.ImageFile.clear();
}

void SceneDocuments::Add(Prop::Kind kind, std::string_view name) {
  // The end of the list is the top of the picture. The spot stays put, so two props added in a row
  // land on each other.
  scene_.Props.push_back({.Is = kind, .Name = std::string(name), .Pos = spot_});
}

}  // namespace battlefx
