/*
 * Builds each template once, on first demand, and makes instances by copying the finished tree.
 * Copying takes two passes: the first makes all nodes and components and records which belongs to
 * which, the second copies the fields and uses that record to redirect references.
 */
#include "engine/templates/Templates.h"

#include "base/Service.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/templates/TemplateReader.h"

namespace {

std::unique_ptr<Node> CopyStructure(const Node& original, Counterparts& counterparts) {
  auto copy = std::make_unique<Node>(original.name);
  copy->tag = original.tag;
  copy->position = original.position;
  copy->scale = original.scale;
  copy->rotation = original.rotation;
  copy->alpha = original.alpha;
  copy->ownLayer = original.ownLayer;
  copy->SetActive(original.IsActive());
  counterparts[&original] = copy.get();
  for (const auto& component : original.componentList()) {
    Component& twin = copy->Attach(ComponentType::MakeAnother(*component));
    twin.SetEnabled(component->enabled());
    counterparts[component.get()] = &twin;
  }
  for (const auto& child : original.childList()) copy->Adopt(CopyStructure(*child, counterparts));
  return copy;
}

// Pairs components and children by position, which works because CopyStructure() added them in the
// original's order. References to anything outside the copied tree have no counterpart and stay as
// they are.
void CopyFields(const Node& original, Node& copy, const Counterparts& counterparts) {
  for (std::size_t i = 0; i < copy.componentList().size(); ++i) {
    const FieldList from(*original.componentList()[i]), to(*copy.componentList()[i]);
    // Both lists come from the same component class, so entry k is the same field in each.
    for (std::size_t k = 0; k < to.all.size(); ++k) to.all[k].copy(to.all[k], from.all[k], counterparts);
  }
  for (int i = 0; i < copy.childCount(); ++i) CopyFields(original.ChildAt(i), copy.ChildAt(i), counterparts);
}

}  // namespace

bool Templates::Exists(std::string_view path) {
  return Service<Templates>().loaded.contains(path) || Service<Resources>().Has(TemplateFile(path));
}

// Destroys the dropped trees, so a reference from Get() to one of them must not be kept across
// this call.
void Templates::ForgetUnavailable() {
  std::erase_if(loaded, [](const auto& entry) { return !Service<Resources>().Has(TemplateFile(entry.first)); });
}

Node& Templates::Get(std::string_view path) {
  auto& loaded = Service<Templates>().loaded;
  auto entry = loaded.find(path);
  // The tree is built before anything is stored, so a template that throws leaves no entry and is
  // tried again at the next call.
  if (entry == loaded.end()) entry = loaded.emplace(path, BuildTemplate(ExpandTemplate(path))).first;
  return *entry->second;
}

std::unique_ptr<Node> Templates::Copy(const Node& original) {
  Counterparts counterparts;
  auto copy = CopyStructure(original, counterparts);
  CopyFields(original, *copy, counterparts);
  return copy;
}

Node& Instantiate(const Node& original, Node* parent) {
  return (parent ? *parent : Scene::root()).Adopt(Templates::Copy(original));
}

Node& Instantiate(std::string_view templatePath, Node* parent) {
  return Instantiate(Templates::Get(templatePath), parent);
}
