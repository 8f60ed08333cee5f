#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace battlefx {

/// A script is missing, failed to run, or gave data of the wrong form. Says where and what.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ScriptType : std::uint8_t { kNil, kBoolean, kNumber, kText, kTable, kFunction };

/// The type as an error message names it: "nothing", "a text".
std::string_view Describe(ScriptType type);

class ScriptTable;

/// A table shared with the scripts. It must not outlive its host.
using TableRef = std::shared_ptr<ScriptTable>;

/// A script's value: tables by reference, all else by copy.
class ScriptValue {
 public:
  /// Stands for a function that was read. It can be neither called nor written back.
  struct Function {};
  using Variant = std::variant<std::monostate, bool, double, std::string, TableRef, Function>;

  ScriptValue() = default;
  ScriptValue(bool truth) : value_(truth) {}
  ScriptValue(int number) : value_(static_cast<double>(number)) {}
  ScriptValue(std::int64_t number) : value_(static_cast<double>(number)) {}
  ScriptValue(double number) : value_(number) {}
  ScriptValue(const char* text) : value_(std::string(text)) {}
  ScriptValue(std::string_view text) : value_(std::string(text)) {}
  ScriptValue(std::string text) : value_(std::move(text)) {}
  ScriptValue(TableRef table) : value_(std::move(table)) {}
  ScriptValue(Function function) : value_(function) {}

  ScriptType Type() const { return static_cast<ScriptType>(value_.index()); }
  bool IsNil() const { return Type() == ScriptType::kNil; }
  /// As a script's `if` sees it: true for all but no value and false.
  bool IsTrue() const;
  const Variant& Contents() const { return value_; }

  /// The value in the form asked for; for any other, a ScriptError that calls it `what`.
  std::int64_t Whole(std::string_view what) const;
  std::string Text(std::string_view what) const;
  TableRef Table(std::string_view what) const;

 private:
  Variant value_;
};

/// A C++ function that scripts call. Whatever it throws reaches them as a script error.
using NativeFunction = std::function<ScriptValue(std::span<const ScriptValue> arguments)>;

/// One value of a flattened table. A table's node is followed by those of all that it holds.
struct ScriptNode {
  std::string_view Name = {};  ///< The value's key, if that is a text.
  std::string_view Text = {};
  double Number = 0;
  std::uint32_t Position = 0;  ///< The value's key, if that is a list position; else 0.
  std::uint32_t Entries = 0;   ///< How many values the table holds directly.
  std::uint32_t Span = 1;      ///< How many nodes this one and its contents take.
  ScriptType Type = ScriptType::kNil;
};

/// A record or a list in the script host. Lists count from 1.
class ScriptTable {
 public:
  virtual ~ScriptTable() = default;

  virtual ScriptValue Get(const ScriptValue& key) const = 0;
  virtual void Set(const ScriptValue& key, const ScriptValue& value) = 0;
  virtual void Define(std::string_view name, NativeFunction function) = 0;
  virtual std::int64_t Length() const = 0;

  /// The table and all that it holds, in one go: ScriptData reads this. The texts point into the
  /// host, and last until it next runs a script or is written to. Throws ScriptError for a table
  /// that holds itself or is too large to copy.
  virtual std::vector<ScriptNode> Flatten() const = 0;
};

/// Script text that stands for exactly these bytes, on one line.
std::string TextLiteral(std::string_view text);

}  // namespace battlefx
