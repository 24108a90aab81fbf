/*
 * Builds playable clips from a JSON set that is parsed once, at the first lookup. A lookup by name
 * gives a library entry inside that set, and a new node gets a root component that is handed both
 * the entry and the set. The pool goes through the same lookup, and tells idle clips from busy
 * ones only by whether their node is active.
 */
#include "app/clips/MovieClipController.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Service.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(MovieClipController);
REGISTER_COMPONENT(Movie);

void MovieClipController::Fields(FieldList& fields) { fields("clips", clips, Asset::Clips); }

// The pointer leads into the set that `data` holds, so it is good only while that set lives.
const Library* MovieClipController::FindMovieClipData(std::string_view name) {
  if (!data && clips.empty()) return nullptr;
  if (!data) {
    const std::string file = "clips/" + clips + ".json", text = Service<Resources>().Read(file);
    try {
      data = std::make_shared<MovieClipControllerData>(text);
    } catch (const Error& error) {
      throw Error("{}: {}", file, error.what());
    }
  }
  const std::vector<Library>& library = data->atlasData.library;
  // The type is tested too, so an image that shares the name is never taken for a clip.
  const auto entry = std::ranges::find_if(
      library, [&](const Library& each) { return each.type == Library::TYPE_CLIP && each.name == name; });
  return entry == library.end() ? nullptr : &*entry;
}

Ref<Node> MovieClipController::GetMovieClip(const std::string& name, int sortingOrder, Layer maskName) {
  const Library* entry = FindMovieClipData(name);
  if (!entry) {
    Log::Info("Movie clip '{}' not found!", name);
    return nullptr;
  }
  auto& root = Node::Create(name).Add<MovieClipRoot>();
  root.set = data;
  root.data = entry;
  root.layerName = maskName;
  root.sortingOrder = sortingOrder;
  root.root = root;
  return root.node();
}

void Movie::Fields(FieldList& fields) {
  MovieClipController::Fields(fields("symbol", symbol)("sortingOrder", sortingOrder));
}

void Movie::OnCreate() {
  const Ref<Node> made = GetMovieClip(symbol, sortingOrder, Layer::Inherited);
  if (!made) throw Error("The movie \"{}\" has no symbol \"{}\"", node().path(), symbol);
  made->SetParent(&node());
  clip = made->Get<MovieClipRoot>();
  clip->GotoFrame(0);
}

MovieClipPoolHelper::MovieClipPoolHelper(const Node* prefab, std::string clipName)
    : mcc(prefab ? prefab->Find<MovieClipController>() : nullptr), name(std::move(clipName)) {}

Ref<MovieClip> MovieClipPoolHelper::Grow() {
  const Ref<Node> made = mcc ? mcc->GetMovieClip(name, 0, Layer::Default) : nullptr;
  if (!made) return nullptr;
  std::erase(list, nullptr);  // Clips that were in use when their scene ended.
  list.emplace_back(made->Get<MovieClip>())->GotoAndStop(0);
  return list.back();
}

Ref<MovieClip> MovieClipPoolHelper::Pop() {
  // A reference whose clip is gone tests as null, so that is checked before the node is touched.
  const auto idle =
      std::ranges::find_if(list, [](const Ref<MovieClip>& clip) { return clip && !clip->node().IsActive(); });
  const Ref<MovieClip> clip = idle != list.end() ? *idle : Grow();
  if (clip) clip->node().SetActive(true);
  return clip;
}

// The clip stays in the list. Turning it off is what lets Pop find it again.
void MovieClipPoolHelper::Push(MovieClip& item) {
  constexpr Vec3 kOutOfSight{10000, 10000, 0};
  item.node().SetActive(false);
  item.node().SetParent(parking);
  item.node().SetWorldPosition(kOutOfSight);
}

void MovieClipPoolHelper::Fill(int count) {
  // A clip that cannot be made ends the loop early, and a count of zero or less makes none.
  for (Ref<MovieClip> clip; count > 0 && (clip = Grow()); --count) Push(*clip);
}

void MovieClipPoolHelper::Clear() {
  for (const Ref<MovieClip>& clip : list) {
    if (clip) Push(*clip);
  }
}
