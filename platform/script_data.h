#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/placement.h"
#include "platform/script_value.h"

namespace battlefx {

class Record;
class ScriptData;

/// One value within a ScriptData. Nothing is coerced: asking for a form that the value does not
/// have throws a ScriptError with the file, the value's path and what is wrong.
class Field {
 public:
  /// Any finite number.
  double Number() const;
  double Number(double lowest, double highest) const;
  int Whole(int lowest = std::numeric_limits<int>::min(),
            int highest = std::numeric_limits<int>::max()) const;
  /// The number 0 or 1.
  bool Flag() const;
  std::string Text() const;
  /// A list of two numbers.
  Vec2 Pair() const;
  /// A list of four numbers from 0 to 1.
  Rgba Colour() const;
  /// The elements of a list that counts from 1 without gaps.
  std::vector<Field> Elements() const;

  /// What `read(Record&)` makes of this record. A field that it does not ask for is an error.
  template <class Read>
  auto As(Read read) const;
  /// The same for each record of this list.
  template <class Read>
  auto ListOf(Read read) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend Record;
  friend ScriptData;

  Field(const ScriptData& data, const ScriptNode* node) : data_(&data), node_(node) {}

  void Expect(ScriptType type, std::string_view form) const;
  template <class Visit>
  void VisitElements(Visit visit) const;
  template <std::size_t Length, class Read>
  std::array<double, Length> Numbers(Read read) const;

  const ScriptData* data_;
  const ScriptNode* node_;
};

/// A record while `Field::As` reads it. Each field can be taken once.
class Record {
 public:
  /// The named field, which must be there.
  Field operator[](std::string_view name);
  std::optional<Field> Optional(std::string_view name);

 private:
  friend Field;
  static constexpr std::size_t kMostFields = 32;

  explicit Record(Field record);
  const ScriptNode* Take(std::string_view name);
  void RefuseTheRest() const;

  Field record_;
  std::array<const ScriptNode*, kMostFields> untaken_;
  std::size_t untaken_count_;
};

/// A script's value, opened for checked reading. Read it before its host next runs a script or is
/// written to.
class ScriptData {
 public:
  /// Errors read "<origin>: <name><path>: <problem>". The name may be empty.
  ScriptData(ScriptValue value, std::string_view origin, std::string_view name);
  ScriptData(const ScriptData&) = delete;
  ScriptData& operator=(const ScriptData&) = delete;

  Field Root() const { return {*this, nodes_.data()}; }

 private:
  friend Field;
  friend Record;

  /// `member` names a field of `node` that has no node of its own.
  [[noreturn]] void Fail(const ScriptNode* node, std::string_view member,
                         std::string_view problem) const;

  ScriptValue value_;
  std::string origin_;
  std::string name_;
  std::vector<ScriptNode> nodes_;
};

template <class Read>
auto Field::As(Read read) const {
  Record record(*this);
  auto result = read(record);
  record.RefuseTheRest();
  return result;
}

template <class Read>
auto Field::ListOf(Read read) const {
  const std::vector<Field> elements = Elements();
  std::vector<decltype(As(read))> list;
  list.reserve(elements.size());
  for (const Field& element : elements) list.push_back(element.As(std::ref(read)));
  return list;
}

}  // namespace battlefx
