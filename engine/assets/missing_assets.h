#pragma once

#include <map>
#include <string>
#include <string_view>

namespace battlefx {

/// Gathers the assets that were asked for in vain, so that they can be reported in one line.
class MissingAssets {
 public:
  /// `kind` is a noun such as "image". `fault` says what is wrong with a file that is there.
  void Note(std::string_view kind, std::string_view name, std::string_view fault);

  /// All those not reported yet, or "" for none:
  /// "missing 5 images (fx_flash_001-004, rock), 1 sound (thud_audio)".
  std::string TakeSummary();

  /// Starts afresh: what was reported will be again if it is asked for.
  void Forget() { kinds_.clear(); }

 private:
  struct Absence {
    std::string Fault;
    bool IsReported = false;
  };
  using ByName = std::map<std::string, Absence, std::less<>>;

  std::map<std::string, ByName, std::less<>> kinds_;
};

}  // namespace battlefx
