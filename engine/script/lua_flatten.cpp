/*
 * Copies a Lua table into one flat array of nodes, parents before their contents. AddContents and
 * AddEntry call each other down the nesting, with the table in hand kept on top of the Lua stack.
 * Texts are views into Lua's strings, so the nodes rely on the table staying alive and unchanged.
 */
#include "engine/script/lua_flatten.h"

#include <utility>

namespace battlefx {
namespace {

constexpr int kDeepestNesting = 16;

/// Enough for most cutscenes, which then never move their nodes.
constexpr std::size_t kUsualNodeCount = 1024;

class Flattener {
 public:
  Flattener(lua_State* lua, std::size_t most_bytes) : lua_(lua), most_bytes_(most_bytes) {
    nodes_.reserve(kUsualNodeCount);
  }

  std::vector<ScriptNode> Flatten() && {
    // Each level holds a key and a value, so 16 levels need 32 slots, and two are spare.
    if (lua_checkstack(lua_, 2 * kDeepestNesting + 2) == 0) throw ScriptError("out of memory");
    nodes_.emplace_back();
    AddContents(0);
    return std::move(nodes_);
  }

 private:
  /// Completes the last node, which stands for the table on top of the stack.
  void AddContents(int depth) {
    if (depth == kDeepestNesting) throw ScriptError("holds itself, or is nested too deeply");
    // An index, since adding entries may move the nodes.
    const std::size_t table = nodes_.size() - 1;
    std::uint32_t entries = 0;
    // Popping only the value leaves the key, from which lua_next goes on.
    for (lua_pushnil(lua_); lua_next(lua_, -2) != 0; lua_pop(lua_, 1)) {
      ++entries;
      AddEntry(depth);
    }
    nodes_[table].Type = ScriptType::kTable;
    nodes_[table].Entries = entries;
    // Counts the table and all below it, so the next sibling is Span nodes on. For {1, {2, 3}} the
    // outer table has 2 entries and a span of 5, the inner 2 and 3.
    nodes_[table].Span = static_cast<std::uint32_t>(nodes_.size() - table);
    if (nodes_.size() * sizeof(ScriptNode) + text_bytes_ > most_bytes_) {
      throw ScriptError("holds too much data");
    }
  }

  void AddEntry(int depth) {
    ScriptNode& node = nodes_.emplace_back();
    // The type is checked first because lua_tolstring would turn a number key into a string in
    // place and confuse lua_next.
    if (lua_type(lua_, -2) == LUA_TSTRING) {
      node.Name = TextAt(lua_, -2);
    } else if (const lua_Integer key = lua_tointeger(lua_, -2); std::in_range<std::uint32_t>(key)) {
      node.Position = static_cast<std::uint32_t>(key);
    }
    switch (lua_type(lua_, -1)) {
      case LUA_TNUMBER:
        node.Type = ScriptType::kNumber;
        node.Number = lua_tonumber(lua_, -1);
        break;
      case LUA_TSTRING:
        node.Type = ScriptType::kText;
        node.Text = TextAt(lua_, -1);
        text_bytes_ += node.Text.size();
        break;
      // `node` may dangle after this call, so nothing uses it afterwards.
      case LUA_TTABLE: AddContents(depth + 1); break;
      case LUA_TBOOLEAN: node.Type = ScriptType::kBoolean; break;
      default: node.Type = ScriptType::kFunction;
    }
  }

  lua_State* lua_;
  std::size_t most_bytes_;
  std::size_t text_bytes_ = 0;
  std::vector<ScriptNode> nodes_;
};

}  // namespace

std::vector<ScriptNode> FlattenTop(lua_State* lua, std::size_t most_bytes) {
  return Flattener(lua, most_bytes).Flatten();
}

}  // namespace battlefx
