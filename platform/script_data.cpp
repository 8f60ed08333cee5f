/*
 * Reads a script's value with strict checks and reports a fault with its path. ScriptData flattens
 * a table into one array of nodes, in which each node is followed by its contents; a plain value
 * becomes a single node. Field points at one node and converts it, while Record tracks which
 * entries of a table have not been taken yet. Failures all end in ScriptData::Fail, which throws.
 * Fields and records point into the ScriptData, so it must outlive them.
 */
#include "platform/script_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace battlefx {
namespace {

// For an empty table this equals After(table), so a loop between the two ends at once.
const ScriptNode* FirstEntry(const ScriptNode* table) { return table + 1; }
// Skips the contents too: a list of two numbers has a span of 3, so this lands just past its
// second number.
const ScriptNode* After(const ScriptNode* node) { return node + node->Span; }

// Position 3 gives [3], the name Size gives .Size, and a name with a space is quoted in brackets.
// A key that is neither a position nor a non-empty text gives [?].
std::string PathStep(const ScriptNode& node) {
  if (node.Position != 0) return fmt::format("[{}]", node.Position);
  if (node.Name.empty()) return "[?]";
  const bool is_word = std::ranges::all_of(
      node.Name, [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; });
  return is_word ? fmt::format(".{}", node.Name) : fmt::format("[{}]", TextLiteral(node.Name));
}

}  // namespace

void Field::Fail(std::string_view problem) const { data_->Fail(node_, {}, problem); }

void Field::Expect(ScriptType type, std::string_view form) const {
  if (node_->Type != type) Fail(fmt::format("expected {}, found {}", form, Describe(node_->Type)));
}

double Field::Number() const {
  Expect(ScriptType::kNumber, "a number");
  // NaN must be refused here, because it would pass both comparisons of the ranged overload.
  if (!std::isfinite(node_->Number)) Fail("the number is not finite");
  return node_->Number;
}

double Field::Number(double lowest, double highest) const {
  const double number = Number();
  if (number < lowest) Fail(fmt::format("{} is below {}", number, lowest));
  if (number > highest) Fail(fmt::format("{} is above {}", number, highest));
  return number;
}

int Field::Whole(int lowest, int highest) const {
  const double number = Number(lowest, highest);
  // The range check comes first because converting a double that does not fit an int is undefined.
  // A value of 2.5 becomes 2, differs from the original and is refused.
  const auto whole = static_cast<int>(number);
  if (whole != number) Fail(fmt::format("{} is not a whole number", number));
  return whole;
}

bool Field::Flag() const {
  Expect(ScriptType::kNumber, "0 or 1");
  const double number = node_->Number;
  if (number != 0 && number != 1) Fail(fmt::format("expected 0 or 1, found {}", number));
  return number == 1;
}

std::string Field::Text() const {
  Expect(ScriptType::kText, "a text");
  return std::string(node_->Text);
}

// Keys are distinct, so n entries whose positions all lie from 1 to n leave no gap.
template <class Visit>
void Field::VisitElements(Visit visit) const {
  for (const ScriptNode* entry = FirstEntry(node_); entry != After(node_); entry = After(entry)) {
    const Field element(*data_, entry);
    if (entry->Position == 0) element.Fail("a list has no named fields");
    // Keys 1 and 3 make two entries, and 3 exceeds 2. This check also keeps the index passed to
    // visit below the entry count, which callers rely on when they write to their arrays.
    if (entry->Position > node_->Entries) element.Fail("the list has a gap before this element");
    visit(entry->Position - 1, element);
  }
}

template <std::size_t Length, class Read>
std::array<double, Length> Field::Numbers(Read read) const {
  Expect(ScriptType::kTable, "a list of numbers");
  if (node_->Entries != Length) {
    Fail(fmt::format("expected {} numbers, found {}", Length, node_->Entries));
  }
  std::array<double, Length> numbers{};
  VisitElements([&](std::size_t index, const Field& element) { numbers[index] = read(element); });
  return numbers;
}

Vec2 Field::Pair() const {
  const auto [x, y] = Numbers<2>([](const Field& element) { return element.Number(); });
  return {x, y};
}

Rgba Field::Colour() const {
  const auto [r, g, b, a] = Numbers<4>([](const Field& element) { return element.Number(0, 1); });
  return {r, g, b, a};
}

std::vector<Field> Field::Elements() const {
  Expect(ScriptType::kTable, "a list");
  // Field has no default constructor, so copies of this field fill the slots until the visit
  // overwrites each one.
  std::vector<Field> elements(node_->Entries, *this);
  VisitElements([&](std::size_t index, const Field& element) { elements[index] = element; });
  return elements;
}

Record::Record(Field record) : record_(record), untaken_count_(record.node_->Entries) {
  record.Expect(ScriptType::kTable, "a record");
  // Must precede the loop below, which would otherwise write past the end of untaken_.
  if (untaken_count_ > kMostFields) record.Fail("has too many fields");
  const ScriptNode* entry = FirstEntry(record.node_);
  for (std::size_t i = 0; i < untaken_count_; ++i, entry = After(entry)) untaken_[i] = entry;
}

const ScriptNode* Record::Take(std::string_view name) {
  for (std::size_t i = 0; i < untaken_count_; ++i) {
    // The last untaken entry moves into the gap, so taking A from A, B, C leaves C, B. A name
    // taken twice is not found the second time.
    if (untaken_[i]->Name == name) return std::exchange(untaken_[i], untaken_[--untaken_count_]);
  }
  return nullptr;
}

Field Record::operator[](std::string_view name) {
  const ScriptNode* node = Take(name);
  if (node == nullptr) record_.data_->Fail(record_.node_, name, "is missing");
  return {*record_.data_, node};
}

std::optional<Field> Record::Optional(std::string_view name) {
  const ScriptNode* node = Take(name);
  if (node == nullptr) return std::nullopt;
  return Field(*record_.data_, node);
}

void Record::RefuseTheRest() const {
  if (untaken_count_ > 0) record_.data_->Fail(untaken_[0], {}, "is not a field of this record");
}

ScriptData::ScriptData(ScriptValue value, std::string_view origin, std::string_view name)
    : value_(std::move(value)), origin_(origin), name_(name) {
  const ScriptValue::Variant& contents = value_.Contents();
  if (const auto* table = std::get_if<TableRef>(&contents)) {
    try {
      nodes_ = (*table)->Flatten();
    } catch (const ScriptError& error) {
      // The node array is still empty here, so node and root are the same pointer and the path is
      // just the name.
      Fail(nodes_.data(), {}, error.what());
    }
    return;
  }
  ScriptNode& root = nodes_.emplace_back(ScriptNode{.Type = value_.Type()});
  if (const auto* number = std::get_if<double>(&contents)) root.Number = *number;
  // The node's text is a view into value_, not a copy; it stays valid because a ScriptData cannot
  // be copied or moved.
  if (const auto* text = std::get_if<std::string>(&contents)) root.Text = *text;
}

// The path is worked out only now, by walking down from the root, so good data never pays for it.
void ScriptData::Fail(const ScriptNode* node, std::string_view member,
                      std::string_view problem) const {
  std::string path = name_;
  // At each level the step moves to the last sibling that starts at or before the node, which is
  // the one that contains it. If the root's first child is node 1 with span 3, a search for node 3
  // stays on 1, enters at 2 and moves on to 3.
  for (const ScriptNode* step = nodes_.data(); step != node;) {
    step = FirstEntry(step);
    while (After(step) <= node) step = After(step);
    path += PathStep(*step);
  }
  if (!member.empty()) path += fmt::format(".{}", member);
  // With an empty name the path would start with a dot, so ".Size" becomes "Size".
  if (path.starts_with('.')) path.erase(0, 1);
  if (!path.empty()) path += ": ";
  throw ScriptError(fmt::format("{}: {}{}", origin_, path, problem));
}

}  // namespace battlefx
