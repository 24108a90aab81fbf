/*
 * Helps views to copy templates into the scene, find sprites by name, convert points between
 * cameras and search node trees. Both forms of InstantiatePrefab end in PlaceCopy. The sprite
 * cache is static, so whatever one caller adds stays for all until ClearAll.
 */
#include "app/view/ViewHelpers.h"

#include "base/Error.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace {

// The tree owns the copy once it is adopted, and the reference returned points into that tree.
// Adoption comes last, so a failed copy leaves nothing in the scene.
Node& PlaceCopy(const Node& prefab, std::string_view description, Node* parent, bool usetParentLayer) {
  std::unique_ptr<Node> copy;
  try {
    copy = Templates::Copy(prefab);
  } catch (const Error& cause) {
    throw Error("Prefab \"{}\" could not be instantiated: {}", description, cause.what());
  }
  // At the root the copy keeps its own scale and layer, whatever `usetParentLayer` says.
  if (!parent) return Scene::root().Adopt(std::move(copy));
  copy->scale = Vec3(1);
  if (usetParentLayer) copy->SetLayer(parent->layer());
  return parent->Adopt(std::move(copy));
}

}  // namespace

Node& TemplateHelper::GetPrefab(std::string_view path) {
  if (!Templates::Exists(path)) throw Error("Prefab \"{}\" not found", path);
  return Templates::Get(path);
}

Node& TemplateHelper::InstantiatePrefab(std::string_view path, Node* parent, bool usetParentLayer) {
  return PlaceCopy(GetPrefab(path), path, parent, usetParentLayer);
}

Node& TemplateHelper::InstantiatePrefab(const Node& prefab, Node* parent, bool usetParentLayer) {
  return PlaceCopy(prefab, prefab.name, parent, usetParentLayer);
}

void SpriteLibrary::AddAtlas(const std::string& atlasPath) {
  if (!_addedAtlases.insert(atlasPath).second) return;
  for (const Sprites::Frame& sprite : Sprites::InFolder(atlasPath)) AddSprite(sprite);
}

void SpriteLibrary::AddSprite(Sprites::Frame sprite) {
  // A null frame is skipped, and emplace leaves an entry that is already there untouched.
  if (sprite) _sprites.emplace(sprite->name, sprite);
}

Sprites::Frame SpriteLibrary::TryGetSprite(const std::string& spriteName) {
  const auto entry = _sprites.find(spriteName);
  return entry == _sprites.end() ? nullptr : entry->second;
}

// Both must go together: an atlas still listed as added would be skipped by AddAtlas, and its
// sprites would not come back.
void SpriteLibrary::ClearAll() {
  _sprites.clear();
  _addedAtlases.clear();
}

void WuiHelper::setButtonEnabled(Button& button, bool enabled) {
  constexpr Color kDisabled{0.494f, 0.517f, 0.549f};
  button.SetIsEnabled(enabled);
  // A button without a "Label" child still changes its state; just the tint is left out.
  if (const Ref<Node> label = button.node().FindChild("Label"))
    label->Get<Widget>().color = enabled ? Color() : kDisabled;
}

Vec3 WuiHelper::WUIToSk2dWorldPoint(const WorldCamera& camera, Vec3 point) {
  // The product works from right to left: the interface camera takes the point to the screen, then
  // the inverse of the world camera takes it from there into the world.
  return (camera.toScreen().Inverse() * UICamera::toScreen()).Apply(point);
}

// WorldCamera::current is dereferenced unchecked, so a world camera must exist by now.
Vec3 WuiHelper::WUIToSk2dWorldPoint(Vec3 point) { return WUIToSk2dWorldPoint(*WorldCamera::current, point); }

Vec3 WuiHelper::Sk2dWorldPointToScreenPoint(Vec3 point) { return WorldCamera::current->toScreen().Apply(point); }

Vec3 WuiHelper::ScreenPointToWuiWorldPoint(Vec3 point) { return UICamera::toScreen().Inverse().Apply(point); }

Ref<Node> SceneObjectHelper::FindChild(Node& parent, std::string_view childName, int depth) {
  if (parent.name == childName) return parent;
  for (const auto& child : parent.childList()) {
    // The greater depth makes a fruitless branch return null instead of throwing, so its siblings
    // are still searched. A caller who passes a depth other than 0 gets null in the same way.
    if (const Ref<Node> found = FindChild(*child, childName, depth + 1)) return found;
  }
  if (depth == 0) throw Error("Child '{}' not found", childName);
  return nullptr;
}
