/*
 * Draws special gems in place of the plain one. A Load hides the "gem" part and shows the state's
 * own, Blow plays the farewell and in the end gives the view up through FreeView, and Cleanup
 * takes the state's own part away. The base Load has to come first: the passed gem is moved into
 * it, so the code after it reads the `gem` member.
 */
#include "mechanics/looks/MechanicsLooks.h"

#include <fmt/format.h>

#include "board/views/GemView.h"
#include "board/views/effects/Effects.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "level/gems/GemData.h"
#include "mechanics/flights/ConditionFlights.h"

void ClewGemViewState::Load(GemPtr shownGem, GemView& shownOn) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  Hide("gem");
  Show("clew", fmt::format("klubok_gem_{}", gem->colorId()));
}

void ClewGemViewState::Blow() {
  ShowEffect("SpecialEffects/RayHit", view->node());
  ScatterChips();
  FreeView();
}

void ClewGemViewState::Cleanup() { Hide("clew"); }

void BirdGemViewState::Load(GemPtr shownGem, GemView& shownOn) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  Hide("gem");
  bird = Instantiate(fmt::format("Gems/bird_{}", gem->colorId()), &view->node());
  bird->name = fmt::format("bird_{}", gem->colorId());
  bird->position = {0, 0, -2.8f};
}

// One pose is visible at a time; a name that matches no child hides them all.
void BirdGemViewState::ShowPose(std::string_view pose) {
  for (const Ref<Node>& child : bird->children()) child->SetActive(child->name == pose);
}

void BirdGemViewState::PlayPose(std::string_view pose, Action onDone) {
  // The pose is switched on before its animation is played.
  ShowPose(pose);
  PlayOnce(bird->Child(pose), Bind(this, std::move(onDone)));
}

void BirdGemViewState::ShowHint() {
  PlayPose("hint", [this] { ShowPose("normal"); });
}

void BirdGemViewState::Blow() {
  // The flight starts from the view's node, so it is launched while the view is still held;
  // FreeView waits for the end of the "fly" pose.
  ConditionBird::LaunchBird(gem->colorId(), view->node());
  ScatterChips();
  PlayPose("fly", [this] { FreeView(); });
}

// The bird was instantiated for this state, so it is destroyed and not just hidden like the clew.
void BirdGemViewState::Cleanup() { DestroyNow(bird); }

void TimerBombViewState::Load(GemPtr shownGem, GemView& shownOn) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  Hide("gem");
  timerBomb = Instantiate("Gems/TimerBomb", &view->node());
  // The name has to be set before the next line, which finds the icon by a path that starts with
  // it.
  timerBomb->name = "timer_bomb";
  Show("timer_bomb/TimerBombIcon", fmt::format("Gems/timer_bomb_0{}", gem->colorId()));
  timer = timerBomb->Child("timerBomb Panel").ChildAt(0).Get<Label>();
  updateTimer();
}

void TimerBombViewState::updateTimer() {
  constexpr int kAlarmingCount = 3;
  timer->SetText(std::to_string(gem->turnsTillExplosion));
  // The alarm is off at 4 turns and on from 3 down.
  timerBomb->Child("Alarm").SetActive(gem->turnsTillExplosion <= kAlarmingCount);
}

void TimerBombViewState::Blow() {
  ShowEffect("SpecialEffects/FogPuff", view->node());
  ScatterChips();
  FreeView();
}

void TimerBombViewState::Cleanup() { DestroyNow(timerBomb); }

void GuidableGemViewState::Load(GemPtr shownGem, GemView& shownOn) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  Hide("gem");
  const std::string shown = fmt::format("rune_{}", gem->kindId());
  // Kind 10 leaves only the child "rune_10" active.
  for (const Ref<Node>& rune : Show("rune").children()) rune->SetActive(rune->name == shown);
}

void GuidableGemViewState::Blow() {
  ShowEffect("SpecialEffects/RayHit", view->node());
  FreeView();
}

void GuidableGemViewState::Cleanup() { Hide("rune"); }

void GarbageGemViewState::Load(GemPtr shownGem, GemView& shownOn) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  Hide("gem");
  Show("trach", sprite);
}

void GarbageGemViewState::Blow(const ShowPartsFunc& showPartsFunc) {
  Hide("trach");
  // The view is given up only through the callback, once the shards are done, so the whole piece
  // is hidden beforehand.
  ScatterShards(Part("trach_parts"), sprite, shardCount, showPartsFunc, Bind(this, &GarbageGemViewState::FreeView));
}

void GarbageGemViewState::Cleanup() { Hide("trach"); }
