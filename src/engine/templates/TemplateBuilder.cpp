/*
 * Turns an expanded template into a tree of nodes in two passes. The first creates the nodes and
 * attaches the components with their fields unread, noting each component beside its element; the
 * second goes through those pairs and reads the attributes. An error in one attribute is caught
 * there and raised again through its element, so the message names the attribute and the element.
 */
#include "base/Error.h"
#include "engine/templates/TemplateReader.h"

namespace {

// Must follow the order of Layer's values, since the position of the name is cast to Layer.
constexpr const char* kLayerNames[] = {"Inherited", "Default", "UI", "Windows", "Loading", "Tutorial", "Overlay"};

void SetNodeAttribute(Node& node, std::string_view name, const std::string& text) {
  if (name == "name") {
    node.name = text;
  } else if (name == "tag") {
    node.tag = text;
  } else if (name == "at") {
    ParseField(text, node.position, node);
  } else if (name == "scale") {
    ParseField(text, node.scale, node);
  } else if (name == "rotation") {
    ParseField(text, node.rotation, node);
  } else if (name == "alpha") {
    ParseField(text, node.alpha, node);
  } else if (name == "layer") {
    node.SetLayer(static_cast<Layer>(ParseChoice(text, kLayerNames)));
  } else if (name == "active") {
    bool active = true;
    ParseField(text, active, node);
    node.SetActive(active);
  } else {
    throw Error("there is no such attribute");
  }
}

// "enabled" is taken before the field list is searched, so every component accepts it and a field
// of that name would never be reached.
void SetField(Component& component, const FieldList& fields, std::string_view name, const std::string& text) {
  if (name == "enabled") {
    bool enabled = true;
    ParseField(text, enabled, component.node());
    component.SetEnabled(enabled);
    return;
  }
  const Field* field = fields.Find(name);
  if (!field) throw Error("there is no such field");
  field->parse(*field, text, component.node());
  if (field->asset == Asset::None) return;
  // The field may be a list, so each name is checked by itself: "a,b" gives two checks.
  for (const std::string& asset : SplitList(text)) Call(checkAsset, field->asset, asset);
}

template <class Setter>
void SetEach(const Xml& element, Setter set) {
  for (const auto& [name, text] : element.attributes) {
    try {
      set(name, text);
    } catch (const Error& error) {
      element.Fail(fmt::format("{} of <{}>: {}", name, element.name, error.what()));
    }
  }
}

using Unfilled = std::vector<std::pair<Component*, const Xml*>>;

std::unique_ptr<Node> BuildNode(const Xml& element, Unfilled& unfilled) {
  auto node = std::make_unique<Node>("");
  SetEach(element, [&](const auto& name, const auto& text) { SetNodeAttribute(*node, name, text); });
  for (const Xml& child : element.children) {
    if (child.name == "node") {
      node->Adopt(BuildNode(child, unfilled));
    } else if (auto component = ComponentType::Make(child.name)) {
      // Both pointers must last until the fields are filled: the node owns the component, and the
      // caller keeps the element tree unchanged.
      unfilled.emplace_back(&node->Attach(std::move(component)), &child);
    } else {
      child.Fail(fmt::format("there is no component {}", child.name));
    }
  }
  return node;
}

void Fill(Component& component, const Xml& element) {
  const FieldList fields(component);
  SetEach(element, [&](const auto& name, const auto& text) { SetField(component, fields, name, text); });
  // The field with the empty name gets the whole element, even one with nothing inside. Without
  // such a field, inner elements are an error and are not silently dropped.
  if (const Field* inner = fields.Find("")) {
    inner->read(*inner, element, component.node());
  } else if (!element.children.empty()) {
    element.Fail(fmt::format("<{}> takes nothing inside it", element.name));
  }
}

}  // namespace

std::unique_ptr<Node> BuildTemplate(const Xml& expanded) {
  // Fields come second, since they may point at any node of the tree.
  Unfilled unfilled;
  auto root = BuildNode(expanded, unfilled);
  for (const auto& [component, element] : unfilled) Fill(*component, *element);
  return root;
}
