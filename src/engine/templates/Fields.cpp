/*
 * Turns the text of templates into typed values, and makes components by name or by the type of
 * another. The ParseField overloads throw an Error that quotes text they cannot read, and those
 * for floats, vectors and plain colours share Numbers, which checks the count. Component classes
 * enter a common registry through the ComponentType constructor, and the Make functions and Is
 * look them up there.
 */
#include "engine/templates/Fields.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/motion/Curve.h"
#include "engine/templates/Templates.h"

namespace {

struct Registry {
  // The names are views, so the text of a registered name must last as long as the registry.
  std::map<std::string_view, ComponentType::Factory> byName;
  std::unordered_map<std::type_index, std::pair<std::string_view, ComponentType::Factory>> byType;
};

Registry& TheRegistry() {
  // Built on first use, because components register from static objects in other sources, whose
  // order of construction is not fixed.
  static Registry registry;
  return registry;
}

std::vector<float> Numbers(std::string_view text, std::size_t fewest, std::size_t most) {
  std::vector<float> numbers;
  for (const std::string& word : Text::Words(text)) {
    const auto number = Text::Parse<float>(word);
    // Infinity and NaN parse as floats, so they are refused separately.
    if (!number || !std::isfinite(*number)) throw Error("\"{}\" is not a number", word);
    numbers.push_back(*number);
  }
  // Callers index the result without a check and rely on this one.
  if (numbers.size() < fewest || numbers.size() > most) throw Error("\"{}\" has the wrong count of numbers", text);
  return numbers;
}

}  // namespace

void ParseField(std::string_view text, bool& value, const Node&) {
  static constexpr const char* kNames[] = {"false", "true"};
  value = ParseChoice(text, kNames) == 1;
}

void ParseField(std::string_view text, int& value, const Node&) {
  const auto number = Text::Parse<int>(text);
  if (!number) throw Error("\"{}\" is not a whole number", text);
  value = *number;
}

void ParseField(std::string_view text, float& value, const Node&) { value = Numbers(text, 1, 1)[0]; }

void ParseField(std::string_view text, std::string& value, const Node&) { value = text; }

void ParseField(std::string_view text, Vec2& value, const Node&) {
  const auto numbers = Numbers(text, 1, 2);
  // A single number fills both: "3" gives (3, 3).
  value = {numbers.front(), numbers.back()};
}

void ParseField(std::string_view text, Vec3& value, const Node&) {
  const auto numbers = Numbers(text, 1, 3);
  // "2" gives (2, 2) and "2 5" gives (2, 5); without a third number z keeps the value it had.
  value = {numbers[0], numbers[numbers.size() > 1 ? 1 : 0], numbers.size() > 2 ? numbers[2] : value.z};
}

void ParseField(std::string_view text, Color& value, const Node&) {
  if (!text.starts_with('#')) {
    const auto numbers = Numbers(text, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return;
  }
  unsigned bits = 0;
  const bool hex =
      std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr == text.data() + text.size();
  // The lengths count the '#', so six or eight digits pass, and eight just fit the 32 bits.
  if (!hex || (text.size() != 7 && text.size() != 9)) throw Error("\"{}\" is not a colour", text);
  // The last two of eight digits are alpha: "#ff800080" is the colour ff8000 with 128 / 255, about
  // half.
  value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

void ParseField(std::string_view text, Curve& value, const Node& holder) {
  // A known name wins; other text has to be a list of points.
  if (const auto named = Curve::Named(text)) {
    value = *named;
    return;
  }
  std::vector<Vec2> points;
  ParseField(text, points, holder);
  value = Curve(std::move(points));
}

void ParseField(std::string_view text, Prefab& value, const Node&) { value.path = text; }

void ParseField(std::string_view text, Ref<Node>& value, const Node& holder) {
  value = text.empty() ? nullptr : holder.Search(text);
  // Empty text clears the reference, while a path that finds nothing is an error.
  if (!value && !text.empty()) throw Error("there is no node \"{}\"", text);
}

std::vector<std::string> SplitList(std::string_view text) {
  // Blank text is a list of no items, not of one empty item.
  if (Text::Trim(text).empty()) return {};
  std::vector<std::string> items = Text::Split(text, ",");
  for (std::string& item : items) item = std::string(Text::Trim(item));
  return items;
}

int ParseChoice(std::string_view text, std::span<const char* const> names) {
  const auto name = std::find(names.begin(), names.end(), text);
  if (name == names.end()) throw Error("\"{}\" is not one of {}", text, fmt::join(names, ", "));
  // Callers turn this index into a bool or an enum, so the order of their names matters.
  return static_cast<int>(name - names.begin());
}

const Field* FieldList::Find(std::string_view name) const {
  const auto field = std::ranges::find(all, name, &Field::name);
  return field == all.end() ? nullptr : &*field;
}

ComponentType::ComponentType(std::string_view name, const std::type_info& type, Factory factory) {
  // Registering a name again replaces the earlier factory.
  TheRegistry().byName[name] = factory;
  TheRegistry().byType[type] = {name, factory};
}

std::unique_ptr<Component> ComponentType::Make(std::string_view name) {
  const auto entry = TheRegistry().byName.find(name);
  // An unknown name gives null and leaves the error to the caller, unlike MakeAnother, which
  // throws.
  return entry == TheRegistry().byName.end() ? nullptr : entry->second();
}

std::unique_ptr<Component> ComponentType::MakeAnother(const Component& original) {
  // typeid sees the class of the object itself, not Component, so the new one is of the same
  // class. Its fields are not copied here.
  const auto entry = TheRegistry().byType.find(typeid(original));
  if (entry == TheRegistry().byType.end())
    throw Error("{} is not registered and cannot be cloned", TypeName(typeid(original)));
  return entry->second.second();
}

bool ComponentType::Is(const Component& component, std::string_view name) {
  const auto entry = TheRegistry().byType.find(typeid(component));
  // Compares the exact class: a component does not match the name of its base class.
  return entry != TheRegistry().byType.end() && entry->second.first == name;
}
