/*
 * Converts script values to C++ forms without coercion and writes text as a script literal. Whole,
 * Text and Table share Expect, which throws a ScriptError naming the wanted and the found type.
 */
#include "platform/script_value.h"

#include <fmt/core.h>

#include <cmath>

namespace battlefx {
namespace {

/// Beyond this, a double no longer tells neighbouring whole numbers apart.
constexpr double kLargestWhole = 0x1p53;

// Form must be the variant alternative that type stands for, or the message would name the wrong
// type. The result refers into value, so callers copy it out.
template <class Form>
const Form& Expect(const ScriptValue& value, ScriptType type, std::string_view what) {
  if (const auto* form = std::get_if<Form>(&value.Contents())) return *form;
  throw ScriptError(
      fmt::format("{}: expected {}, found {}", what, Describe(type), Describe(value.Type())));
}

}  // namespace

std::string_view Describe(ScriptType type) {
  switch (type) {
    case ScriptType::kNil: break;
    case ScriptType::kBoolean: return "a boolean";
    case ScriptType::kNumber: return "a number";
    case ScriptType::kText: return "a text";
    case ScriptType::kTable: return "a table";
    case ScriptType::kFunction: return "a function";
  }
  return "nothing";
}

// Zero and the empty text count as true, as in Lua.
bool ScriptValue::IsTrue() const {
  const bool* truth = std::get_if<bool>(&value_);
  return truth != nullptr ? *truth : !IsNil();
}

std::int64_t ScriptValue::Whole(std::string_view what) const {
  const double number = Expect<double>(*this, ScriptType::kNumber, what);
  // NaN fails the first test because it equals nothing, itself included; infinity passes that one
  // and fails the second.
  if (number != std::trunc(number) || std::abs(number) > kLargestWhole) {
    throw ScriptError(fmt::format("{}: expected a whole number, found {}", what, number));
  }
  return static_cast<std::int64_t>(number);
}

std::string ScriptValue::Text(std::string_view what) const {
  return Expect<std::string>(*this, ScriptType::kText, what);
}

TableRef ScriptValue::Table(std::string_view what) const {
  return Expect<TableRef>(*this, ScriptType::kTable, what);
}

std::string TextLiteral(std::string_view text) {
  std::string literal = "\"";
  for (const char letter : text) {
    // Where char is signed, bytes from 128 up would be negative and count as control characters;
    // as unsigned they pass through unchanged.
    const auto byte = static_cast<unsigned char>(letter);
    if (byte < ' ' || byte == '\x7f') {
      // Always three digits, or a digit that follows would join the escape.
      literal += fmt::format("\\{:03}", byte);
    } else {
      if (letter == '"' || letter == '\'' || letter == '\\') literal += '\\';
      literal += letter;
    }
  }
  return literal + '"';
}

}  // namespace battlefx
