#pragma once

#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/scene/Node.h"

class Curve;
struct Prefab;
struct Xml;

// Maps the nodes and components of an original to those of its copy.
using Counterparts = std::unordered_map<const Object*, Object*>;

// What a text field names, so that the content build can check that it exists.
enum class Asset { None, Sprite, Sound, TextKey, Template, Clips, TextStyle };

// Each of these reads one attribute of a template, and throws if it makes no sense. `holder` is the component's node.
void ParseField(std::string_view text, bool& value, const Node& holder);
void ParseField(std::string_view text, int& value, const Node& holder);
void ParseField(std::string_view text, float& value, const Node& holder);
void ParseField(std::string_view text, std::string& value, const Node& holder);
// "X Y", or one number for both.
void ParseField(std::string_view text, Vec2& value, const Node& holder);
// "X Y Z"; with one or two numbers z keeps its value.
void ParseField(std::string_view text, Vec3& value, const Node& holder);
// "#rrggbb", "#rrggbbaa" or four numbers.
void ParseField(std::string_view text, Color& value, const Node& holder);
void ParseField(std::string_view text, Curve& value, const Node& holder);
void ParseField(std::string_view text, Prefab& value, const Node& holder);
// A path as Node::Search takes it: "." is the holder itself, and an empty text is none.
void ParseField(std::string_view text, Ref<Node>& value, const Node& holder);
std::vector<std::string> SplitList(std::string_view text);
int ParseChoice(std::string_view text, std::span<const char* const> names);

template <class T>
void ParseField(std::string_view text, Ref<T>& value, const Node& holder) {
  Ref<Node> node;
  ParseField(text, node, holder);
  value = node ? &node->Get<T>() : nullptr;
}

template <class T>
void ParseField(std::string_view text, std::optional<T>& value, const Node& holder) {
  ParseField(text, value.emplace(), holder);
}

// Items are separated by commas.
template <class T>
void ParseField(std::string_view text, std::vector<T>& values, const Node& holder) {
  values.clear();
  for (const std::string& item : SplitList(text)) ParseField(item, values.emplace_back(), holder);
}

template <class T>
void Repoint(T&, const Counterparts&) {}

template <class T>
void Repoint(Ref<T>& ref, const Counterparts& counterparts) {
  if (const auto copy = counterparts.find(ref.get()); copy != counterparts.end()) ref = static_cast<T*>(copy->second);
}

template <class T>
void Repoint(std::vector<Ref<T>>& refs, const Counterparts& counterparts) {
  for (Ref<T>& ref : refs) Repoint(ref, counterparts);
}

struct Field {
  std::string_view name;  // Empty for the field that reads the elements inside the component's.
  void* address = nullptr;
  const std::type_info* type = nullptr;
  Asset asset = Asset::None;
  std::span<const char* const> choices;
  void (*parse)(const Field& field, std::string_view text, const Node& holder) = nullptr;
  void (*read)(const Field& field, const Xml& element, const Node& holder) = nullptr;
  void (*copy)(const Field& field, const Field& original, const Counterparts& counterparts) = nullptr;
};

// A component lists its fields once; the list serves loading, cloning and checking:
//
//   void Fields(FieldList& fields) override { fields("title", title)("ok", ok)("sound", sound, Asset::Sound); }
class FieldList {
public:
  explicit FieldList(Component& component) { component.Fields(*this); }

  template <class T>
  FieldList& operator()(std::string_view name, T& value, Asset asset = Asset::None) {
    Field& added = Append(name, value);
    added.asset = std::same_as<T, Prefab> ? Asset::Template : asset;
    added.parse = [](const Field& field, std::string_view text, const Node& holder) {
      ParseField(text, *static_cast<T*>(field.address), holder);
    };
    return *this;
  }

  // An enum, by the names of its values in order. The names must be a static array.
  template <class Enum>
    requires std::is_enum_v<Enum>
  FieldList& operator()(std::string_view name, Enum& value, std::span<const char* const> names) {
    Field& added = Append(name, value);
    added.choices = names;
    added.parse = [](const Field& field, std::string_view text, const Node&) {
      *static_cast<Enum*>(field.address) = static_cast<Enum>(ParseChoice(text, field.choices));
    };
    return *this;
  }

  // Data that T(const Xml&, const Node& holder) reads from the elements inside the component's. Clones share it.
  template <class T>
  FieldList& Inner(std::shared_ptr<const T>& data) {
    Append("", data).read = [](const Field& field, const Xml& element, const Node& holder) {
      *static_cast<std::shared_ptr<const T>*>(field.address) = std::make_shared<const T>(element, holder);
    };
    return *this;
  }

  const Field* Find(std::string_view name) const;

  std::vector<Field> all;

private:
  template <class T>
  Field& Append(std::string_view name, T& value) {
    Field& added = all.emplace_back(Field{.name = name, .address = &value, .type = &typeid(T)});
    added.copy = [](const Field& field, const Field& original, const Counterparts& counterparts) {
      T& copied = *static_cast<T*>(field.address);
      copied = *static_cast<const T*>(original.address);
      Repoint(copied, counterparts);
    };
    return added;
  }
};

// Makes a component class known to templates and to cloning, under its own name.
class ComponentType {
public:
  using Factory = std::unique_ptr<Component> (*)();

  ComponentType(std::string_view name, const std::type_info& type, Factory factory);

  // None for a name that is not registered.
  static std::unique_ptr<Component> Make(std::string_view name);
  static std::unique_ptr<Component> MakeAnother(const Component& original);
  static bool Is(const Component& component, std::string_view name);
};

#define REGISTER_COMPONENT(Class)                                  \
  static const ComponentType kTypeOf##Class(#Class, typeid(Class), \
                                            []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
