#include "engine/files/inner_path.h"

#include <stdexcept>
#include <string>

#include "platform/script_value.h"

namespace battlefx {
namespace {

bool IsInnerPath(std::string_view path) {
  constexpr auto kNowhere = std::string_view::npos;
  // The system would stop reading at a zero byte, and see another path than the one checked.
  if (path.empty() || path.starts_with('/') || path.find('\0') != kNowhere) return false;
  return path != ".." && !path.starts_with("../") && !path.ends_with("/..") &&
         path.find("/../") == kNowhere;
}

}  // namespace

std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view path) {
  if (!IsInnerPath(path)) {
    throw std::runtime_error(TextLiteral(path) + R"(: a path must be relative and free of "..")");
  }
  return folder / path;
}

}  // namespace battlefx
