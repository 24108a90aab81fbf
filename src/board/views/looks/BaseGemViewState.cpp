/*
 * Ties a look to its gem and view, reaches the view's parts by path, and makes the look that fits
 * a gem's kind. Load has to come first, since the helpers all go through view. Derived looks use
 * them in their own Load, Blow and Cleanup, and end a destruction with FreeView, which has the
 * view clean itself up.
 */
#include "board/views/looks/BaseGemViewState.h"

#include <fmt/format.h>

#include "board/views/GemView.h"
#include "board/views/effects/Effects.h"
#include "board/views/looks/GemLooks.h"
#include "engine/sprites/Sprite.h"
#include "level/gems/GemData.h"
#include "mechanics/bubbles/BubbleGemViewState.h"
#include "mechanics/looks/MechanicsLooks.h"
#include "mechanics/nuts/NutGemViewState.h"

void BaseGemViewState::Load(GemPtr shownGem, GemView& shownOn) {
  gem = std::move(shownGem);
  view = shownOn;
}

Node& BaseGemViewState::Part(std::string_view path) const { return view->node().Child(path); }

Node& BaseGemViewState::Show(std::string_view path) const {
  Node& part = Part(path);
  part.SetActive(true);
  return part;
}

Node& BaseGemViewState::Show(std::string_view path, std::string sprite) const {
  // The picture is set first, so the part is never switched on with its old one.
  Part(path).Get<Sprite>().SetSprite(std::move(sprite));
  return Show(path);
}

void BaseGemViewState::Hide(std::string_view path) const { Part(path).SetActive(false); }

void BaseGemViewState::ScatterChips() const {
  Node& chips = ShowEffect("SpecialEffects/GemChips", view->node());
  // Without a colour the chips keep the sprite that the effect came with.
  if (gem->color) chips.Get<Sparks>().sprite = fmt::format("fx_chip_{}", gem->colorId());
}

void BaseGemViewState::FreeView() const { view->Cleanup(); }

// The looks have to be owned by shared pointers, because TransformOut may return shared_from_this.
BaseGemViewState::Ptr GemViewStateFactory::CreateState(const GemData& gem) {
  using std::make_shared;
  switch (gem.kindId()) {
    case GemLibrary::ID_SIMPLE: return make_shared<SimpleGemViewState>();
    case GemLibrary::ID_LINE: return make_shared<LineGemViewState>();
    case GemLibrary::ID_BOMB: return make_shared<BombGemViewState>();
    case GemLibrary::ID_COLOR_BOMB: return make_shared<ColorBombGemViewState>();
    case GemLibrary::ID_CLEW: return make_shared<ClewGemViewState>();
    case GemLibrary::ID_BIRD: return make_shared<BirdGemViewState>();
    case GemLibrary::ID_TIMER_BOMB: return make_shared<TimerBombViewState>();
    case GemLibrary::ID_COIN: return make_shared<CoinGemViewState>();
    case GemLibrary::ID_MOVABLE_GARBAGE: return make_shared<MovableGarbageGemViewState>();
    case GemLibrary::ID_ANTILINE_GARBAGE: return make_shared<AntilineGarbageGemViewState>();
    case GemLibrary::ID_NUT_STATE_1:
    case GemLibrary::ID_NUT_STATE_2: return make_shared<NutGemViewState>();
    case GemLibrary::ID_BUBBLE: return make_shared<BubbleGemViewState>();
    // Runes are told by a property of the gem and not by one kind, so they are tested after the
    // listed kinds.
    default: return gem.isRune() ? make_shared<GuidableGemViewState>() : nullptr;
  }
}
