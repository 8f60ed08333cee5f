#include "engine/assets/missing_assets.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace battlefx {
namespace {

constexpr std::size_t kNamesShown = 3;

}  // namespace

void MissingAssets::Note(std::string_view kind, std::string_view name, std::string_view fault) {
  const auto known = kinds_.find(kind);
  if (known != kinds_.end() && known->second.contains(name)) return;
  kinds_[std::string(kind)][std::string(name)].Fault = fault;
}

std::string MissingAssets::TakeSummary() {
  std::vector<std::string> groups;
  std::string faults;
  for (auto& [kind, absences] : kinds_) {
    std::vector<std::string_view> names;
    for (auto& [name, absence] : absences) {
      if (std::exchange(absence.IsReported, true)) continue;
      names.push_back(name);
      if (!absence.Fault.empty()) faults += "; " + absence.Fault;
    }
    const std::size_t count = names.size();
    if (count == 0) continue;
    if (count > kNamesShown) {
      names.resize(kNamesShown);
      names.emplace_back("...");
    }
    groups.push_back(
        fmt::format("{} {}{} ({})", count, kind, count == 1 ? "" : "s", fmt::join(names, ", ")));
  }
  return groups.empty() ? "" : fmt::format("missing {}{}", fmt::join(groups, ", "), faults);
}

}  // namespace battlefx
