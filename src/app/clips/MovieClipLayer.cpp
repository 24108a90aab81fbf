/*
 * Shows one layer of a clip at a given frame. A keyframe decides which objects are visible and
 * gives each its placement; if it has a tween, the frames up to the next keyframe move the first
 * object that is shown. An object makes its node when it is first updated and keeps it for later
 * keyframes, with a sprite or a nested clip on it. Placements come with y down and clockwise
 * angles, and are turned to y up on the way to the node.
 */
#include "app/clips/MovieClipLayer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/clips/MovieClip.h"
#include "base/Error.h"
#include "engine/sprites/Sprite.h"

namespace {

// Positive degrees turn counter-clockwise with y up: (1, 0) about (0, 0) by 90 gives (0, 1).
Vec2 Turned(Vec2 point, Vec2 center, float degrees) {
  const double angle = glm::radians(static_cast<double>(degrees)), cos = std::cos(angle), sin = std::sin(angle);
  const Vec2 arm = point - center;
  return center + Vec2(cos * arm.x - sin * arm.y, cos * arm.y + sin * arm.x);
}

}  // namespace

QVTween::QVTween(const Frame& start, const Frame& end)
    : from(&start), to(&end), fromObj(&start.objects.front()), toObj(&end.objects.front()) {
  // The lengths are what remains after turning alone has moved the origin, so that both together
  // end exactly on the last placement. Without rotation, x from 10 to 30 gives a length of 20;
  // halfway the offset is 10, and SetTransform adds the start's 10 to reach 20.
  const Vec2 origin = TurnedOrigin(*toObj);
  positionXLength = toObj->x - origin.x;
  positionYLength = -toObj->y - origin.y;
}

Vec2 QVTween::TurnedOrigin(const FrameObject& placement) const {
  const Vec2 start(fromObj->x, -fromObj->y);
  if (fromObj->rotation == toObj->rotation) return start;
  const Vec2 registration(fromObj->anchorX * placement.scaleX, -fromObj->anchorY * placement.scaleY);
  // The inner turn finds the registration point as the start's rotation leaves it, and the outer
  // one swings the origin about it. With the start at (0, 0), an anchor of (10, 0), scale 1 and a
  // rotation from 0 to 90, the origin ends at (10, 10).
  return Turned(start, Turned(start + registration, start, -fromObj->rotation), fromObj->rotation - placement.rotation);
}

FrameObject QVTween::GetObjectOnFrame(int frameIndex) const {
  // InTween admits only frames strictly between the two, so the divisor is not zero. From 10 to
  // 20, frame 15 gives 0.5.
  const float t = static_cast<float>(frameIndex - from->index) / static_cast<float>(to->index - from->index);
  FrameObject between = *fromObj;
  between.key.clear();
  between.scaleX = Lerp(fromObj->scaleX, toObj->scaleX, t);
  between.scaleY = Lerp(fromObj->scaleY, toObj->scaleY, t);
  between.rotation = Lerp(fromObj->rotation, toObj->rotation, t);
  between.colorTransform = {
      Lerp(fromObj->colorTransform.colorAlphaPercent, toObj->colorTransform.colorAlphaPercent, t)};
  between.x = t * positionXLength;
  between.y = -t * positionYLength;
  return between;
}

LayerObject::LayerObject(MovieClipLayer& owner) : layer(owner), parent(owner.parent.parentObj) {}

void LayerObject::Update(const Frame& frame, const FrameObject& obj) {
  // A clip that stays on a frame shows it again each step: what is the same already is left as it is, unwritten.
  if (const float own = obj.colorTransform.colorAlphaPercent / 100; own != alpha) alpha = own;
  // This runs before the early return, so a host's new opacity or the clip's new order arrives
  // even while the frame stays the same.
  Refresh();
  if (std::exchange(currentFrame, frame.index) == frame.index) return;
  frameObject = &obj;
  firstIndex = frame.index;
  lastIndex = frame.index + frame.duration;

  // The entry was found when the set was indexed; a tree played from another set looks it up there.
  const Library* entry = obj.entry;
  if (obj.set != &layer.parent.root->set->atlasData) {
    const auto& library = layer.parent.root->libraryDict();
    const auto found = library.find(obj.reference);
    entry = found == library.end() ? nullptr : found->second;
  }
  if (!entry)
    throw Error("The clip \"{}\" refers to \"{}\", which its data lacks", layer.parent.data->name, obj.reference);
  if (!go) go = Node::Create(obj.name, &layer.parent.node());
  entry->type == Library::TYPE_IMAGE ? CreateImage(*entry) : CreateMovieClip(*entry);
  SetTransform(obj);
}

void LayerObject::CreateImage(const Library& entry) {
  if (std::exchange(lastLibName, entry.name) == entry.name) return;
  if (!sprite) {
    sprite = go->Add<Sprite>();
    go->SetLayer(layer.parent.layerName);
  }
  sprite->SetSprite(entry.name);
  // The Refresh at the start of Update found no sprite yet if this one is new, so its depth and
  // opacity are set here.
  Refresh();
  layer.parent.root->needSort = true;
}

void LayerObject::CreateMovieClip(const Library& entry) {
  mc = go->GetOrAdd<MovieClip>();
  mc->data = &entry;
  mc->reference = frameObject->reference;
  mc->sortingOrder = layer.parent.sortingOrder;
  mc->layerName = layer.parent.layerName;
  mc->root = layer.parent.root;
  // Objects of the nested clip take their host from this when they are made, and multiply their
  // opacity by its own.
  mc->parentObj = this;
}

void LayerObject::SetTransform(const FrameObject& placement) {
  go->scale = {placement.scaleX, placement.scaleY, 1};
  go->rotation = -placement.rotation;
  // The depth stays: it is renewed only when an image changes, and a moving object must not lose its place meanwhile.
  go->MoveTo(Vec2(placement.x, -placement.y) + (layer.tween ? layer.tween->TurnedOrigin(placement) : Vec2(0)));
}

void LayerObject::Refresh() {
  const int order = layer.parent.sortingOrder;
  if (mc && mc->sortingOrder != order) mc->sortingOrder = order;
  if (!sprite) return;
  if (sprite->depth != order) sprite->depth = order;
  float opacity = alpha;
  // An object at 0.5 within a host at 0.5 is drawn at 0.25.
  for (Ref<LayerObject> host = parent; host; host = host->parent) opacity *= host->alpha;
  if (sprite->color.a != opacity) sprite->color.a = opacity;
}

void LayerObject::SetShown(bool shown) {
  if (go && go->IsActive() != shown) go->SetActive(shown);
}

void MovieClipLayer::GotoFrame(int frameIndex) {
  if (tween && tween->InTween(frameIndex)) {
    ShowTween(frameIndex);
  } else if (tween.reset(); data.framesDict.contains(frameIndex)) {
    // The old tween is already reset, so SetTransform takes the keyframe's positions as they are.
    // With a tween it would add the start to them.
    ShowKeyframe(*data.framesDict.at(frameIndex));
  } else {
    for (LayerObject& object : objects) {
      if (object.lastIndex < frameIndex) object.SetShown(false);
    }
  }
  currentFrame = frameIndex;
}

void MovieClipLayer::ShowTween(int frameIndex) {
  const auto moving = std::ranges::find_if(objects, &LayerObject::IsShown);
  if (!tween || moving == objects.end()) return;
  const FrameObject placement = tween->GetObjectOnFrame(frameIndex);
  moving->SetTransform(placement);
  moving->alpha = placement.colorTransform.colorAlphaPercent / 100;
  moving->Refresh();
}

void MovieClipLayer::ShowKeyframe(const Frame& keyframe) {
  if (keyframe.index != currentFrame) {
    for (LayerObject& object : objects) {
      // The end is exclusive: index 5 with a duration of 3 covers frames 5 to 7.
      const bool stillCovers = object.firstIndex <= keyframe.index && keyframe.index < object.lastIndex;
      if (!stillCovers && !keyframe.objectsDict.contains(object.frameObject->reference)) object.SetShown(false);
    }
  }
  if (placed.empty()) placed.resize(data.places);
  // Each keyframe has its own run of places: with firstPlace 4 and two objects, these are 4 and 5.
  // A filled place saves the lookup by key.
  const std::span shown = std::span(placed).subspan(keyframe.firstPlace, keyframe.objects.size());
  for (std::size_t i = 0; i < keyframe.objects.size(); ++i) {
    const FrameObject& placement = keyframe.objects[i];
    LayerObject*& seen = shown[i];
    if (!seen) {
      LayerObject*& object = objectsDict[placement.key];
      // A deque does not move its elements when it grows at the end, so the pointers kept in
      // objectsDict and placed stay valid.
      if (!object) object = &objects.emplace_back(*this);
      seen = object;
    }
    seen->Update(keyframe, placement);
    seen->SetShown(true);
  }
  const Frame* next = keyframe.next;
  // The tween reads the first object of both keyframes, so neither may be empty.
  if (!keyframe.tween.type.empty() && !keyframe.objects.empty() && next && !next->objects.empty()) {
    tween.emplace(keyframe, *next);
  }
}
