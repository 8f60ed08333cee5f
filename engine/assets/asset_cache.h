#pragma once

#include <functional>
#include <map>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/missing_assets.h"

namespace battlefx {

/// Loads each asset of one kind once, and never fails: one that is missing or unreadable is noted
/// and gets a stand-in.
template <class Asset>
class AssetCache {
 public:
  /// Gives nothing if there is no file, and throws std::runtime_error for a bad one.
  using Load = std::function<std::optional<Asset>(std::string_view name)>;
  using StandIn = std::function<Asset(std::string_view name)>;

  AssetCache(std::string kind, MissingAssets& missing, Load load, StandIn stand_in)
      : kind_(std::move(kind)),
        missing_(missing),
        load_(std::move(load)),
        stand_in_(std::move(stand_in)) {}

  /// Lasts until `Forget`. Asking again allocates nothing.
  const Asset& Get(std::string_view name) {
    auto entry = entries_.find(name);
    if (entry == entries_.end()) entry = entries_.emplace(name, Fetch(name)).first;
    if (entry->second.Fault) missing_.Note(kind_, name, *entry->second.Fault);
    return entry->second.Value;
  }

  /// Each asset is loaded anew when it is next asked for.
  void Forget() { entries_.clear(); }

 private:
  struct Entry {
    Asset Value;
    std::optional<std::string> Fault;  ///< Set for a stand-in; empty if there simply is no file.
  };

  Entry Fetch(std::string_view name) const {
    try {
      if (std::optional<Asset> asset = load_(name)) return {std::move(*asset), std::nullopt};
    } catch (const std::runtime_error& error) {
      return {stand_in_(name), error.what()};
    } catch (const std::bad_alloc&) {
      return {stand_in_(name), std::string(name) + ": out of memory"};
    }
    return {stand_in_(name), ""};
  }

  std::string kind_;
  MissingAssets& missing_;
  Load load_;
  StandIn stand_in_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace battlefx
