/*
 * Collects failed asset requests by kind and name, and folds them into a single line of text. Note
 * files each name once, and TakeSummary marks what it lists, so a later call reports only
 * newcomers. The maps keep names sorted, which lets neighbours in a numbered set be folded.
 */
#include "engine/assets/missing_assets.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/assets/numbered_name.h"

namespace battlefx {
namespace {

/// The name after this one in its set, or "" if there is none.
std::string NextInSet(std::string name) {
  const auto past_digits = name.rbegin() + std::ssize(DigitsOf(name));
  for (auto digit = name.rbegin(); digit != past_digits; ++digit) {
    // Counts up with carry from the right: "fx_009" becomes "fx_010". "fx_999" carries past its
    // first digit and, like a name without a number, has no successor.
    if (++*digit <= '9') return name;
    *digit = '0';
  }
  return "";
}

/// Lists sorted names, each unbroken run of a set as one: "fx_flash_001-004".
std::string Folded(const std::vector<std::string>& names) {
  std::vector<std::string> runs;
  for (std::size_t first = 0, last = 0; first < names.size(); first = ++last) {
    while (last + 1 < names.size() && names[last + 1] == NextInSet(names[last])) ++last;
    runs.push_back(names[first]);
    if (last > first) runs.back() += fmt::format("-{}", DigitsOf(names[last]));
  }
  return fmt::to_string(fmt::join(runs, ", "));
}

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
    std::vector<std::string> names;
    for (auto& [name, absence] : absences) {
      if (std::exchange(absence.IsReported, true)) continue;
      names.push_back(name);
      if (!absence.Fault.empty()) faults += "; " + absence.Fault;
    }
    const std::size_t count = names.size();
    if (count == 0) continue;
    groups.push_back(
        fmt::format("{} {}{} ({})", count, kind, count == 1 ? "" : "s", Folded(names)));
  }
  return groups.empty() ? "" : fmt::format("missing {}{}", fmt::join(groups, ", "), faults);
}

}  // namespace battlefx
