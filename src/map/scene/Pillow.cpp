/*
 * Draws one level's button from its record and the player's results, and starts the level on a
 * click. Load stores the record and sets the body and stars; OnCreate adds the number when the
 * button is first activated, so it relies on Load having run. The state is worked out once in
 * Load, and OnClick relies on the isDisabled kept there.
 */
#include "map/scene/Pillow.h"

#include "app/catalogs/Controls.h"
#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "app/view/ViewHelpers.h"
#include "base/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "level/records/LevelLibItem.h"
#include "mechanics/tutorial/TutorialWuiHider.h"
#include "player/UserData.h"
#include "ui/widgets/Digits.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(Pillow);

void Pillow::Fields(FieldList& fields) { fields("body", pillowSpriteRenderer)("stars", stars)("digit", digit); }

void Pillow::Load(LevelPtr record) {
  SpriteLibrary::AddAtlas("Atlases/MapAtlas");
  level = std::move(record);
  InitType();
  InitStars();
  node().name = fmt::format("Pillow, id = {}", level->id);
}

// A button may have no animator; SetPressed checks for that.
void Pillow::OnCreate() {
  _animator = node().FindBelow<Animator>();
  InitLabel();
}

bool Pillow::IsReached() const {
  const LevelStatisticsData& results = UserData::instance().levelStatistics;
  return results.GetStatistics(level->id) || level->id == results.currentLevel;
}

void Pillow::InitType() {
  // A bonus level only has to meet its needs, while others must also be reached. With current
  // level 8, level 9 without a result stays disabled even if its needs are met.
  isDisabled = !level->needs.TestIsPlayerMeets(UserData::instance()) || !(level->isBonusType() || IsReached());
  pillowSpriteRenderer->SetFrame(SpriteLibrary::TryGetSprite(isDisabled ? "pillow_disabled" : "pillow_time"));
}

void Pillow::InitStars() {
  const auto* levelStatistic = UserData::instance().levelStatistics.GetStatistics(level->id);
  BestStarLevel = levelStatistic ? levelStatistic->bestStarCount : 0;
  // A best result of 2 lights stars 0 and 1 and puts out the rest; no result lights none.
  for (int i = 0; i < Count(stars); ++i) stars[i]->SetActive(i < BestStarLevel);
}

void Pillow::InitLabel() { digit->Load(level->dotID, IsReached()); }

void Pillow::SetPressed(bool pressed) {
  if (_animator && _animator->node().IsActiveInHierarchy()) _animator->SetBool("play", pressed);
}

void Pillow::OnClick() {
  const UserData& user = UserData::instance();
  const LevelPtr current = user.CurrentUnlockedLevel();
  // While the tutorial is active, only the current unlocked level answers.
  if (TutorialWuiHider::IsActive() && (!current || current->id != level->id)) return;
  // Tested before isDisabled, so that a level under construction explains itself instead of
  // staying silent. With the trigger at 101, dot 101 gives the alert and dot 100 does not.
  if (level->dotID >= Controls::instance->underConstructionTriggerLevel) {
    const LocaleManager& texts = LocaleManager::instance();
    WindowsManager::instance->ShowAlert(texts.GetItem("alert_clouds_title"), texts.GetItem("alert_clouds_message"));
  } else if (isDisabled) {
    return;
  } else if (WindowsManager::instance->TestLifeToPlay(node())) {
    SceneManager::instance->ShowLevel(level);
  }
}
